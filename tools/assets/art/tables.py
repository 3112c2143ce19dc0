"""The card table in each game's felt: a padded wooden rail, a gold inlay and a pool of light."""

import math

from .svg import circle, document, linear, path, place, radial

WIDTH, HEIGHT = 1140, 490
CENTRE_X, CENTRE_Y = 570, 220
RX, RY = 530, 210
# Between an ellipse (2) and a rectangle.
SQUARENESS = 2.75

# Each felt from its pool of light to its rim, as in Theme.qml.
FELTS = {
    "teenPatti": ("#27B075", "#0F6B45", "#073D29"),
    "variation": ("#8F5CD6", "#56299A", "#2E135A"),
    "poker": ("#368AD9", "#17529B", "#0B2B58"),
    "pokerPatti": ("#BD3C5D", "#7E1B38", "#470C1F"),
    "battle": ("#1FB0B2", "#0C6E76", "#063D45"),
}
GOLD = linear("#C9962F", "#FFE9A6", "#D9A53C", "#FFE9A6", "#C9962F", towards=(1, 0.3))


def _point(angle, inset=0, drop=0):
    x, y = math.cos(angle), math.sin(angle)
    reach = (abs(x) ** SQUARENESS + abs(y) ** SQUARENESS) ** (-1 / SQUARENESS)
    return CENTRE_X + (RX - inset) * reach * x, CENTRE_Y + drop + (RY - inset) * reach * y


def _oval(inset=0, drop=0):
    """Four curves that pass through the diagonal points of the true outline."""
    rx, ry, y = RX - inset, RY - inset, CENTRE_Y + drop
    pull = (2 ** (-1 / SQUARENESS) - 0.5) / 0.375
    px, py = round(rx * pull, 1), round(ry * pull, 1)
    left, right, top, bottom = CENTRE_X - rx, CENTRE_X + rx, y - ry, y + ry
    return (
        f"M{left} {y}C{left} {y - py:g} {CENTRE_X - px:g} {top} {CENTRE_X} {top}"
        f"C{CENTRE_X + px:g} {top} {right} {y - py:g} {right} {y}"
        f"C{right} {y + py:g} {CENTRE_X + px:g} {bottom} {CENTRE_X} {bottom}"
        f"C{CENTRE_X - px:g} {bottom} {left} {y + py:g} {left} {y}Z"
    )


def _ring(inset, colour, width, opacity=None, drop=0):
    return path(_oval(inset, drop), "none", colour, width, opacity)


def _shadow():
    return "".join(_ring(-2 - 4 * step, "#000", 8, 0.2 - 0.03 * step, drop=22) for step in range(6))


def _rail():
    apron = _ring(12, "#1F0D07", 26, drop=20) + _ring(0, "#A9772A", 1.5, 0.7, drop=14)
    wood = linear("#8A4A22", "#6B3316", "#7A3D1B")
    # Ever narrower and lighter strokes round the rail off.
    padding = "".join(_ring(14, "#F3B878", width, 0.075, drop=-2) for width in (24, 18, 12, 7, 3))
    return apron + _ring(17, "#2E1409", 36) + _ring(17, wood, 31) + padding


def _inlay():
    studs = ""
    for step in range(44):
        # Spread along the long sides, which an even angle would leave bare.
        angle = 2 * math.pi * step / 44
        x, y = _point(angle + 0.13 * math.sin(2 * angle), inset=17)
        studs += circle(round(x, 1), round(y, 1), 2.4, "#FFE08A", "#4A2408", 1)
    return studs + _ring(35, GOLD, 4)


def _lotus():
    petal = "M0 -34C17 -52 17 -78 0 -102C-17 -78 -17 -52 0 -34Z"
    petals = "".join(place(path(petal, "#FFF", opacity=0.045), turn=22.5 * i) for i in range(16))
    rings = "".join(circle(0, 0, r, "none", "#FFF", 1.5, 0.07) for r in (28, 110, 116))
    return f'<g transform="translate({CENTRE_X} {CENTRE_Y}) scale(1.9 0.95)">\n{petals}{rings}</g>\n'


def _felt(light, base, dark):
    cloth = path(_oval(33), radial((0, light), (0.62, base), (1, dark), radius=0.58))
    shade = "".join(_ring(36 + width / 2, "#000", width, 0.1) for width in (5, 11, 18))
    line = _ring(68, "#F2C14E", 1.5, 0.32) + _ring(73, "#F2C14E", 1, 0.16)
    return cloth + shade + line + _lotus()


def pictures():
    for name, colours in FELTS.items():
        drawing = _shadow() + _rail() + _felt(*colours) + _inlay()
        yield f"tables/{name}", document(WIDTH, HEIGHT, drawing)
