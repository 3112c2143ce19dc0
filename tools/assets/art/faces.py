"""Faces, in the portraits' 128 x 128 space: eyes at y = 60, chin at y = 89."""

from .ornaments import gem
from .palette import GILT, GOLD, INK, IVORY, PEARL, RED, WHITE, BRONZE
from .palette import dark, halo, light, mix, polished, silk
from .svg import circle, ellipse, line, linear, pair, path, radial, rect, symmetric

MIDDLE = 64
FAIR, WHEAT, HONEY, COPPER, UMBER = "#F2C299", "#E5AB7B", "#D59562", "#BA7849", "#965B38"
BLACK, BROWN, GREY, SILVER = "#261824", "#50291C", "#8F8A99", "#E2DEE6"

_SOFT_JAW = symmetric("64 30  79 30 88 40 88 56  88 68 85 77 77 83.5  72 87.5 68 89 64 89")
_SQUARE_JAW = symmetric("64 30  80 30 89 40 89 56  89 68 87 77 80 84  75 89 69 90 64 90")
_EYE = "M68.5 61C70 55 78.5 54.5 81.2 60.3C78.5 64.2 71.5 64.5 68.5 61Z"


def both(drawing):
    return pair(drawing, MIDDLE)


def shade(skin, amount=0.35):
    return mix(skin, "#6B2420", amount)


def neck(skin):
    outline = symmetric("64 76  68 76 72 76 74 76  73 88 74 94 84 98  84 110 74 120 64 120")
    return path(outline, linear((0.2, shade(skin, 0.55)), (0.5, shade(skin, 0.1)), (1, skin)))


def eyes(iris):
    drawing = both(path(_EYE, linear((0, "#D9C6C4"), (0.5, WHITE))))
    for x in (53.4, 74.6):
        drawing += (
            circle(x, 59.8, 3.5, linear(dark(iris, 0.6), light(iris, 0.1)))
            + circle(x, 59.8, 1.8, "#12080E")
            + circle(x - 1.2, 58.7, 1, WHITE)
        )
    return drawing + both(line("M68.5 60.8C70 55 78.5 54.5 81.2 60.3", INK, 1.3))


def closed_eyes(skin):
    """Lids that cover the open eyes, lashes and all."""
    cover = radial((0, shade(skin, 0.14)), (0.86, shade(skin, 0.08)), (1, skin, 0))
    return both(ellipse(76, 59.3, 10.5, 6.4, cover) + line("M68.5 60.5Q75 65 82 60", INK, 1.5))


def smile(skin, lips=None):
    if lips:
        return (
            path("M55.5 76Q60 75.6 62 75L64 75.7L66 75Q68 75.6 72.5 76Q64 87 55.5 76Z", lips)
            + line("M55.3 75.9Q64 80.3 72.7 75.9", dark(lips, 0.55), 0.8)
            + ellipse(62.6, 79.7, 2.2, 0.6, WHITE, opacity=0.4)
        )
    return line("M56 76.6Q64 82 72 76.6", shade(skin, 0.95), 1.4) + line(
        "M61 82.2Q64 83.2 67 82.2", shade(skin), 1.1, 0.7
    )


def grin(skin, lips=None):
    """Wide enough to cover `smile`."""
    return (
        path(
            "M54.5 75.3Q64 77 73.5 75.3C71 86.5 57 86.5 54.5 75.3Z",
            "#5A1424",
            lips or shade(skin, 0.5),
            1.7 if lips else 1,
        )
        + ellipse(64, 81.8, 3.6, 1.2, "#DE6672")
        + path("M55.8 76.3Q64 77.8 72.2 76.3L71 78.9Q64 81 57 78.9Z", WHITE)
    )


def face(skin, brows=BLACK, lips=None, iris="#7A4420", laughing=False, aged=False, beard=""):
    """A head without hair. Painted lips bring a softer jaw, finer brows and lashes."""
    complexion = radial(
        (0, light(skin, 0.2)), (0.6, skin), (1, shade(skin, 0.3)), centre=(0.44, 0.46), radius=0.62
    )
    drawing = both(
        ellipse(89, 63, 4.2, 6.5, shade(skin, 0.16)) + line("M89.5 60q3 1 .5 6", shade(skin), 1.1)
    )
    drawing += path(_SOFT_JAW if lips else _SQUARE_JAW, complexion)
    drawing += both(
        ellipse(78, 71, 8.5, 6.5, halo("#E8484F", 0.42 if lips else 0.22))
        + ellipse(75, 57, 9, 5.5, halo(shade(skin, 0.8), 0.5))
    )
    if aged:
        creases = (
            "M83 61l2.6-1M83 63l2.4 1.2M71 66q4 1.6 8-.6M71.5 70.5q4 2.5 4.5 7M64 45q6 0 11 1.5"
        )
        drawing += both(line(creases, shade(skin, 0.5), 0.7, 0.7))
    drawing += eyes(iris)
    if lips:
        drawing += both(
            path("M72 56.4Q78 54.6 81 58.2L84.4 56.8Q83.5 60 81 60.8Q78 55.8 72 56.4Z", INK)
            + path("M68.5 52.5Q77 47 84 53Q77 49.8 68.7 54Z", brows, brows, 0.4)
        )
    else:
        drawing += both(path("M68 51.5Q77 47 84 53Q76 51.5 68.4 54.2Z", brows, brows, 0.9))
    drawing += (
        path("M65.5 59Q66 65 68.6 69.5Q67 72.5 63 72Q67 69 65.5 59Z", shade(skin), opacity=0.45)
        + line("M60.3 70.4Q64 73.4 67.7 70.4", shade(skin, 0.65), 1.1)
        + ellipse(63.2, 67.8, 1.6, 2.2, halo(WHITE, 0.55))
    )
    return drawing + beard + (grin if laughing else smile)(skin, lips)


def beard(colour, skin, length=95):
    outline = symmetric(
        "64 73  70 72 74 74 77 74  84 73 86 66 87 56  88 56 89 56 90 56"
        f"  92 74 88 {length - 10} 78 {length - 4}  73 {length - 1} 68 {length} 64 {length}"
    )
    strands = f"M85 74q-1 7-5 11M77 82q-1 {length - 90} -5 {length - 87}M67 88v{length - 92}"
    return (
        path(outline, silk(colour))
        + both(line(strands, mix(colour, GREY, 0.45), 0.7, 0.7))
        + ellipse(64, 79, 9, 4.8, shade(skin, 0.12))
    )


def stubble():
    outline = symmetric("64 73  74 72 84 77 88.5 62  88 72 86 78 80 84  75 89 69 90 64 90")
    return path(outline, BLACK, opacity=0.24)


def moustache(colour):
    return both(path("M63.8 73.2C68 70.8 74 72.5 76 77.8C71 76.2 67 77 63.8 75.6Z", silk(colour)))


def handlebar(colour):
    curl = (
        "M63.8 73C69 69.5 73 74.5 78 73.5C81 73 82.5 71 82 67.5C87 73 82 79.5 75 78.5C70 78 67 77"
        " 63.8 75.6Z"
    )
    return both(path(curl, silk(colour), dark(colour), 0.4))


def spectacles(colour=GOLD, corner=7.5):
    lens = linear((0, WHITE, 0.3), (0.5, WHITE, 0.03), towards=(0.6, 1))
    return both(
        rect(66.8, 53.2, 16.4, 14, lens, corner, colour, 1.4)
        + line("M64 58q2 0 2.8 1M83.4 58.5l5.5-1.5", colour, 1.4)
    )


def sunglasses():
    lens = "M66.5 55Q76 52.5 85 55C87 70 68 73 66.5 55Z"
    return both(
        path(lens, linear(INK, "#4B2160", "#D9646A"), GOLD, 1.1)
        + line("M64 56h3M85 56l4-.5", GOLD, 1.3)
    ) + line("M47 62l5-5M71 62l5-5", WHITE, 1.4, 0.5)


def bindi(colour=RED):
    return circle(64, 50, 1.7, dark(colour, 0.12))


def tilak():
    return line("M64 45.5v5", RED, 2) + circle(64, 53, 0.9, GOLD)


def tikka(colour=RED):
    return line("M64 25v14", GOLD, 1.2) + gem(64, 40.5, 2.3, colour) + circle(64, 45, 1.1, PEARL)


def nose_ring():
    return (
        circle(70.5, 73, 3.6, "none", GOLD, 0.9)
        + circle(73.4, 75, 1.1, PEARL)
        + line("M74 72.5Q84 73 88 63", GOLD, 0.6)
    )


def jhumkas(colour=RED):
    drops = "".join(circle(x, 80.6, 1.1, PEARL) for x in (86, 88.4, 90.8, 93.2))
    bell = path("M85 79.4C85 71.5 94.2 71.5 94.2 79.4Z", GILT, BRONZE, 0.4)
    return both(bell + drops + gem(89.6, 70.4, 1.7, colour))


def hoops():
    return both(circle(89.6, 75, 5.4, "none", GILT, 1.6))


def studs(colour=IVORY):
    return both(circle(89.6, 69, 2, polished(colour)))
