"""Jewels, light and flourishes shared by all the pictures."""

from .palette import BRONZE, GILT, GOLD, NIGHT, PALE_GOLD, PEARL, RED, TEAL, WHITE, WINE
from .palette import BURNISHED, GREEN, dark, halo, polished, silk
from .svg import along, around, circle, ellipse, line, pair, path, place, polar, polygon, rect
from .svg import radial, symmetric

# Stands on the origin, 20 high.
PETAL = symmetric("0 -20  3 -16 7 -12 7 -7  7 -3 3 0 0 0")


def gilded(outline, width=1.2):
    return path(outline, GILT, BRONZE, width)


def gem(x, y, r, colour=RED):
    return (
        circle(x, y, r * 1.35, GILT, BRONZE, r * 0.12)
        + circle(x, y, r, polished(colour))
        + circle(x - r * 0.35, y - r * 0.38, r * 0.24, WHITE, opacity=0.85)
    )


def beads(curve, count, r, fill=PEARL):
    return "".join(circle(x, y, r, fill) for x, y in along(curve, count))


def star(outer, inner, points=5):
    return polygon(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


def glow(x, y, r, colour=GOLD, opacity=0.6):
    return circle(x, y, r, halo(colour, opacity))


def sunburst():
    """Rays that fade before the picture's edge."""
    fade = radial((0, PALE_GOLD, 0.5), (1, GOLD, 0), centre=(0.5, 1), radius=1)
    return glow(0, 0, 118, opacity=0.5) + around(path("M0 0L-10-118H10Z", fade), 16)


def shadow(x, y, rx):
    return ellipse(x, y, rx, rx * 0.18, halo(NIGHT, 0.85))


def sparkles(*spots):
    """Glints, each given as (x, y, radius)."""
    glint = glow(0, 0, 9, PALE_GOLD) + path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", WHITE)
    return "".join(place(glint, x, y, r / 10) for x, y, r in spots)


def lotus(fill=GILT, edge=BRONZE):
    """Stands on the origin, 40 wide and 24 high."""
    petal = path(PETAL, fill, edge, 0.6)
    return pair(place(petal, turn=76) + place(petal, scale=1.08, turn=38)) + place(petal, scale=1.2)


def rosette(r, petals, fill, edge=None, opacity=None):
    """A ring of petals whose tips reach the radius."""
    size = r / petals / 2.6
    petal = path(PETAL, fill, edge, 0.6 if edge else None, opacity)
    return around(place(petal, 0, 20 * size - r, size), petals)


def crown(velvet=WINE):
    """Centred on the origin, 104 wide and 84 high."""
    points = symmetric(
        "0 -34  4 -20 8 -8 15 -6  20 -8 23 -15 25 -23  27 -12 29 -3 34 -1"
        "  40 -3 44 -8 47 -14  45 2 41 14 38 28"
    )
    tips = circle(25, -25, 4, PEARL) + circle(47, -16, 4, PEARL)
    band = "M-40 22Q0 14 40 22Q43 29 38 35Q0 28-38 35Q-43 29-40 22Z"
    return (
        ellipse(0, 33, 38, 7, dark(velvet, 0.45), BRONZE, 2)
        + path("M-36 16C-44-32 44-32 36 16Z", silk(velvet))
        + path(points, BURNISHED, BRONZE, 1.2)
        + pair(tips + gem(25, 8, 3.4, TEAL) + line("M1-24Q6-3 15-2", PALE_GOLD, 1, 0.7))
        + gem(0, -37, 3.8)
        + place(gilded(PETAL, 0.6), 0, 15, 1.35)
        + place(path(PETAL, polished(RED)), 0, 12.5, 1)
        + circle(-2, 2, 1.5, WHITE, opacity=0.8)
        + gilded(band)
        + beads("-33 27 -12 23.6 12 23.6 33 27", 9, 2.2)
        + gem(0, 24.5, 3.2, GREEN)
    )


def sword():
    """A curved talwar, point up, crossing the origin; 200 long."""
    return (
        path("M-7 54C-8 0-8-56 16-104C14-56 8-10 7 54Z", silk("#DCE3F2"), "#4A4F70", 1.2)
        + path("M0 54C0 0 0-50 16-104C14-56 8-10 7 54Z", "#7D86A6", opacity=0.5)
        + line("M-4 46C-5 0-4-46 9-84", WHITE, 1.4, 0.9)
        + rect(-5, 58, 10, 28, silk(WINE), 4, BRONZE, 1)
        + line("M-5 67l10-3M-5 74l10-3M-5 81l10-3", GOLD, 1.3)
        + gilded(symmetric("0 42  4 52 12 54 21 50  28 52 26 61 20 60  12 60 5 61 0 65"))
        + gem(0, 56, 3.2)
        + ellipse(0, 87, 11, 4, GILT, BRONZE, 1)
        + circle(0, 93, 4, GILT, BRONZE, 1)
    )
