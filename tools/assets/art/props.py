"""Cards, chips and coins as they appear in illustrations, each centred on the origin."""

from .ornaments import rosette, star
from .palette import BRONZE, BURNISHED, GILT, GOLD, INK, IVORY, NIGHT, PALE_GOLD, RED, WHITE, WINE
from .palette import dark, light, silk
from .svg import around, circle, ellipse, line, linear, pair, path, place, polar, polygon
from .svg import rect, symmetric

# About 20 across.
SPADE = symmetric("0 -11  3 -6 10 -3 10 2.5  10 8 3.5 8.5 1 4.5  1.3 8 2.5 10 4.5 11")
HEART = symmetric("0 -5  2 -12 10.5 -10.5 10.5 -3.5  10.5 2 3 6 0 10.5")
DIAMOND = symmetric("0 -11.5  2.5 -7 5.5 -3 9 0  5.5 3 2.5 7 0 11.5")
CLUB = symmetric(
    "0 -11  5 -11 6.5 -5.5 3.2 -2.2  12 -5.5 13.5 7 5.5 7  3.5 7 2 6 1 4  1.3 8 2.5 10 4.5 11"
)

# Pen strokes, 12 high: QtSvg's text would depend on the fonts installed.
_LETTERS = {
    "A": "M-4.5 6L0-6L4.5 6M-2.8 2.4h5.6",
    "K": "M-3.5-6V6M4-6L-3.5 1.5M-1-.8L4.5 6",
    "Q": "M0-6C6-6 6 6 0 6C-6 6-6-6 0-6M1 2.5L5 7",
    "J": "M2.5-6V2.5C2.5 7-3.5 7-3.5 2.5",
    "7": "M-4-6H4L-1 6",
    "4": "M2.5 6V-6L-4.5 2.8H4.8",
    "V": "M-4.5-6L0 6L4.5-6",
    "I": "M0-6V6",
    "P": "M-3.5 6V-6H0C6-6 6 1 0 1H-3.5",
}


def letter(name, colour, width=2.2):
    return line(_LETTERS[name], colour, width)


def blank_card():
    """76 x 108."""
    return (
        rect(-41, -55, 80, 113, NIGHT, 9, opacity=0.28)
        + rect(
            -38, -54, 76, 108, linear(WHITE, IVORY, "#E9D3B4", towards=(0.6, 1)), 7, "#B8925A", 1
        )
        + rect(-34.5, -50.5, 69, 101, "none", 4.5, "#D9A94A", 0.7)
    )


def card(rank, suit):
    colour = RED if suit in (HEART, DIAMOND) else INK
    index = place(letter(rank, colour), -25, -38, 1.15) + place(path(suit, colour), -25, -21, 0.55)
    return (
        blank_card() + index + place(index, turn=180) + place(path(suit, silk(colour)), 0, 2, 1.9)
    )


def fan(cards, spread, reach=80):
    """The cards turned about a point `reach` below the middle one."""
    first = -spread * (len(cards) - 1) / 2
    turned = (
        place(place(face, 0, -reach), turn=first + i * spread) for i, face in enumerate(cards)
    )
    return place("".join(turned), 0, reach)


def chip(colour, suit=SPADE):
    """Seen from above, 30 in radius."""
    return (
        circle(1, 3, 30, dark(colour, 0.6))
        + circle(0, 0, 30, silk(colour), dark(colour, 0.45), 0.8)
        + around(path("M-5.4-29Q0-30 5.4-29L4.2-22Q0-22.8-4.2-22Z", IVORY), 8)
        + circle(0, 0, 18.5, silk(dark(colour, 0.25)), GOLD, 1.8)
        + place(path(suit, GILT), scale=1.05)
        + line("M-25-10A27 27 0 0 1-6-26.3", WHITE, 1.5, 0.4)
    )


_DISC_EDGE = "M-26 0v7a26 10 0 0 0 52 0v-7Z"


def _flat(radius, degrees, drop=0):
    """A point of a disc that lies on the table."""
    x, y = polar(radius, degrees)
    return x, y * 10 / 26 + drop


def chip_stack(colour, count):
    """Stands on the origin, 52 wide."""
    side = linear(
        (0, dark(colour, 0.3)), (0.3, light(colour, 0.1)), (1, dark(colour, 0.55)), towards=(1, 0)
    )
    drawing = ""
    for level in range(count):
        angles = range(100 + level % 2 * 26, 245, 52)
        marks = "".join(
            polygon([_flat(26, a), _flat(26, a + 18), _flat(26, a + 18, 6.4), _flat(26, a, 6.4)])
            for a in angles
        )
        layer = (
            path(_DISC_EDGE, side, dark(colour, 0.6), 0.7)
            + path(marks, IVORY, opacity=0.9)
            + ellipse(0, 0, 26, 10, light(colour, 0.12))
        )
        drawing += place(layer, (0, 0.9, -0.6)[level % 3], -7 * (level + 1))
    marks = "".join(
        polygon([_flat(25.5, a), _flat(25.5, a + 20), _flat(19, a + 20), _flat(19, a)])
        for a in range(10, 360, 60)
    )
    top = path(marks, IVORY) + ellipse(0, 0, 15, 5.8, silk(colour), GOLD, 1.3)
    return drawing + place(top, 0, -7 * count)


def coin():
    """Seen from above, 20 in radius."""
    return (
        circle(1.2, 1.8, 20, BRONZE)
        + circle(0, 0, 20, GILT, BRONZE, 0.7)
        + circle(0, 0, 15.5, linear("#D9952A", GOLD), PALE_GOLD, 1)
        + place(path(star(11, 5), BRONZE, opacity=0.6), 0.7, 1)
        + path(star(11, 5), PALE_GOLD)
    )


def coin_stack(count):
    """Stands on the origin, 52 wide."""
    layer = path(_DISC_EDGE, BURNISHED, BRONZE, 0.8) + ellipse(0, 0, 26, 10, GILT, PALE_GOLD, 0.7)
    drawing = "".join(place(layer, (0, -1.2, 1)[i % 3], -7 * (i + 1)) for i in range(count))
    return drawing + ellipse(0, -7 * count, 18, 6.4, linear("#D9952A", PALE_GOLD), "#C98622", 1)


def medallion(colour):
    """A gold-petalled disc, 100 in radius, that stands behind an emblem."""
    return (
        rosette(100, 24, GILT, BRONZE)
        + circle(0, 0, 84, GILT, BRONZE, 1)
        + circle(0, 0, 78, silk(dark(colour, 0.2)), BRONZE, 1.2)
        + around(circle(0, -72, 1.3, GOLD), 48)
    )


def ribbon(colour):
    """190 x 56."""
    tail = path("M56-10H96L84 9L96 28H56Z", silk(dark(colour)), GOLD, 1.5)
    return pair(tail) + path("M-68-19Q0-29 68-19V21Q0 11-68 21Z", silk(colour), GOLD, 2.2)


def vip_banner():
    word = "".join(
        place(letter(name, colour, 2.7), x, y, 1.9)
        for colour, y in ((dark(WINE, 0.6), -1.5), (PALE_GOLD, -3.5))
        for name, x in (("V", -22), ("I", 0), ("P", 20))
    )
    return ribbon(RED) + word + pair(place(path(star(7, 3), GOLD), 50, -1))
