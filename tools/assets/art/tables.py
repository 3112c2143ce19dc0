"""The card table in each game's felt: a padded wooden rail, a gold inlay and a pool of light.

It is rasterised whenever a table opens. Qt is slow on edges that are almost level, hence the straight sides, and
every outline costs, hence so few.
"""

import math

from .svg import circle, document, linear, path, place, radial

WIDTH, HEIGHT = 1140, 490
CENTRE_X, CENTRE_Y = 570, 220
# Half the straight side, the reach of each round end beyond it, and half the height.
STRAIGHT, END, RY = 270, 260, 210

# Each felt from its pool of light to its rim, as in Theme.qml.
FELTS = {
    "teenPatti": ("#27B075", "#0F6B45", "#073D29"),
    "variation": ("#8F5CD6", "#56299A", "#2E135A"),
    "poker": ("#368AD9", "#17529B", "#0B2B58"),
    "pokerPatti": ("#BD3C5D", "#7E1B38", "#470C1F"),
    "battle": ("#1FB0B2", "#0C6E76", "#063D45"),
}
GOLD = linear("#C9962F", "#FFE9A6", "#D9A53C", "#FFE9A6", "#C9962F", towards=(1, 0.3))


def _oval(inset=0, drop=0):
    rx, ry, y = END - inset, RY - inset, CENTRE_Y + drop
    left, right = CENTRE_X - STRAIGHT, CENTRE_X + STRAIGHT
    end = f"A{rx:g} {ry:g} 0 0 1"
    return f"M{left} {y - ry:g}H{right}{end} {right} {y + ry:g}H{left}{end} {left} {y - ry:g}Z"


def _ring(inset, colour, width, opacity=None, drop=0):
    return path(_oval(inset, drop), "none", colour, width, opacity)


def _shadow():
    return "".join(_ring(0, "#000", width, 0.16, drop=22) for width in (16, 30, 44))


def _rail():
    apron = _ring(12, "#24100A", 26, drop=18)
    wood = linear("#8A4A22", "#6B3316", "#7A3D1B")
    # Ever narrower and lighter strokes round the rail off.
    padding = "".join(_ring(14, "#F3B878", width, 0.11, drop=-2) for width in (22, 14, 6))
    return apron + _ring(17, "#2E1409", 36) + _ring(17, wood, 31) + padding


def _inlay():
    """Studs along the rail, and the gold edge inside it."""
    rx, ry = END - 17, RY - 17
    quarter = [(STRAIGHT * (step + 0.5) / 4.5, ry) for step in range(5)]
    turns = [math.radians(90 * (step + 1) / 6.5) for step in range(6)]
    quarter += [(STRAIGHT + rx * math.sin(turn), ry * math.cos(turn)) for turn in turns]
    studs = "".join(
        circle(round(CENTRE_X + x * across, 1), round(CENTRE_Y + y * down, 1), 2.2, "#FFE08A")
        for x, y in quarter
        for across in (-1, 1)
        for down in (-1, 1)
    )
    return studs + _ring(35, GOLD, 4)


def _lotus():
    petal = "M0 -34C17 -52 17 -78 0 -102C-17 -78 -17 -52 0 -34Z"
    petals = "".join(place(path(petal, "#FFF", opacity=0.045), turn=22.5 * i) for i in range(16))
    rings = "".join(circle(0, 0, r, "none", "#FFF", 1.5, 0.07) for r in (28, 112))
    return f'<g transform="translate({CENTRE_X} {CENTRE_Y}) scale(1.9 0.95)">\n{petals}{rings}</g>\n'


def _felt(light, base, dark):
    cloth = path(_oval(33), radial((0, light), (0.62, base), (1, dark), radius=0.58))
    shade = "".join(_ring(36 + width / 2, "#000", width, 0.14) for width in (7, 15))
    line = _ring(68, "#F2C14E", 1.5, 0.32)
    return cloth + shade + line + _lotus()


def pictures():
    for name, colours in FELTS.items():
        drawing = _shadow() + _rail() + _felt(*colours) + _inlay()
        yield f"tables/{name}", document(WIDTH, HEIGHT, drawing)
