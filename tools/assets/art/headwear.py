"""Hair and headdresses, in the portraits' space, for behind the body or over the face."""

from .faces import GREY, both
from .ornaments import PETAL, beads, gem, gilded
from .palette import GILT, GOLD, IVORY, RED, WHITE, dark, light, mix, polished, silk
from .svg import along, circle, ellipse, line, linear, path, place, polar, symmetric


def _locks(outline, strands, colour):
    fill = linear(light(colour, 0.12), colour, dark(colour, 0.25))
    return (
        path(outline, fill)
        + place(line(strands, dark(colour), 0.9, 0.7), 0, 1)
        + line(strands, light(colour, 0.3), 0.9, 0.75)
    )


def long_hair(colour):
    outline = symmetric("64 22  92 22 98 44 97 62  96 76 104 84 101 96  99 106 90 108 80 108")
    return path(outline, silk(colour)) + both(line("M93 70q0 10 4 20", light(colour), 0.9, 0.5))


def bob(colour):
    outline = symmetric("64 21  90 21 98 42 98 62  99 76 98 88 86 91  82 92 78 91 74 90")
    return path(outline, silk(colour))


def bun(colour, x=64, y=20):
    coils = "M-9 1Q-7-9 4-9M-4 2Q0-6 9-4"
    return place(circle(0, 0, 13, silk(colour)) + line(coils, mix(colour, GREY, 0.6), 0.9), x, y)


def jasmine(curve, count):
    return beads(curve, count, 2.9) + beads(curve, count, 0.7, GOLD)


def braid(colour):
    plaits = enumerate(along("87 76 92 88 90 98 86 111", 7))
    link = ellipse(0, 0, 6, 4.2, silk(colour), light(colour, 0.2), 0.5)
    return "".join(place(link, x, y, 1 - i / 22, 28 if i % 2 else -28) for i, (x, y) in plaits)


def curls(colour, radius, reach, size):
    """Ringlets on an arc about the head, `reach` degrees to either side of the crown."""
    curl = circle(0, 0, size, silk(colour)) + line(
        "M-3.5 1a3.5 3.5 0 0 1 5-4", light(colour, 0.3), 0.9, 0.7
    )
    spots = (polar(radius, angle) for angle in range(-reach, reach + 1, 17))
    return "".join(place(curl, 64 + x, 56 + y, turn=x * 2) for x, y in spots)


def centre_parting(colour):
    outline = "M63.9 34C67 44 78 46 84 52C87 55 88 59 88.4 63C98 46 90 22 63.9 22Z"
    return both(_locks(outline, "M67 28Q84 29 89 46M68 34Q74 40 84 44", colour))


def side_sweep(colour):
    outline = (
        "M75 36C68 47 50 46 42 56L39.5 68C28 46 38 21 64 21C90 21 100 46 88.5 68C87 54 83 44 75 36Z"
    )
    return _locks(outline, "M70 27Q48 26 39 46M70 33Q60 41 46 44M79 30Q89 37 91 50", colour)


def quiff(colour):
    outline = (
        "M39.5 62C33 48 34 36 41 30C40 22 50 15 62 16C72 17 80 16 85 13C88 18 88 23 86 27"
        "C95 34 94 50 88.5 62L86 50Q83 45 82 39C70 44 56 41 47 38Q45 45 42 50Z"
    )
    return _locks(outline, "M46 31C54 19 70 26 81 20M54 35C62 28 74 34 82 28", colour)


def side_parting(colour):
    outline = (
        "M39.5 62C33 46 35 31 47 27C58 17 80 20 87 30C94 38 92 52 88.5 62L86 49"
        "Q84 45 83 42C72 43 58 41 50 36Q44 42 42 50Z"
    )
    return _locks(outline, "M51 30C62 22 78 26 85 35M56 34Q68 33 79 38M46 31Q39 37 39 46", colour)


def temples(colour):
    return both(
        _locks("M82 39C92 40 95 52 89.5 62L86.5 60C87 52 85 45 82 39Z", "M88 45q3 5 1 11", colour)
    )


def plume(colour=RED):
    feather = path("M0 0C-7-8-5-19 7-22C13-23 17-19 17-15C10-19 4-13 0 0Z", silk(IVORY))
    return (
        feather
        + line("M0-2Q-1-18 11-20", "#C9AE9C", 0.6)
        + place(gilded(PETAL, 0.8), 0, 2, 0.7)
        + gem(0, 0, 3.3, colour)
        + circle(0, 6.6, 1.6, polished(IVORY))
    )


def safa(colour, stripe):
    """The broad, slanting turban."""
    edge = dark(colour, 0.45)
    wraps = (
        ("M36 42C28 24 44 11 66 11C90 11 102 27 93 44Z", colour),
        ("M91 58C101 46 100 30 90 22C78 19 62 24 50 36C64 42 82 45 91 58Z", colour),
        ("M89 60C95 55 98 47 97 40C86 31 72 30 58 34L56 42C70 44 84 47 89 60Z", stripe),
        ("M36 52C26 42 28 28 38 21C50 13 68 12 80 14C72 30 54 42 36 52Z", colour),
        ("M37 56C31 51 29 44 31 38C50 34 68 25 79 14L87 18C78 36 54 44 37 56Z", stripe),
        ("M39 61C34 57 32 52 33 47C54 41 74 32 85 17L90 22C82 38 62 44 50 47Q41 51 39 61Z", colour),
    )
    return (
        "".join(path(outline, silk(cloth), edge, 0.6) for outline, cloth in wraps)
        + line("M35 31Q54 26 66 16M80 39Q90 42 95 49", edge, 0.7, 0.5)
        + beads("37 51 54 44 74 38 86 22", 12, 0.7, light(colour, 0.8))
        + beads("41 24 48 20 54 18 60 16", 5, 0.7, light(colour, 0.8))
    )


def dastar(colour):
    """The tall turban that meets in a peak above the brow."""
    edge = dark(colour, 0.5)
    right = "M50 17C60 8 80 10 89 22C98 34 97 54 89 66C87 52 78 44 64 38Z"
    left = "M77 13C62 7 46 12 39 22C30 34 31 54 39 66C41 52 50 44 64 37C72 31 77 22 77 13Z"
    folds = "M35.5 54C42 38 66 36 72 12M34 43C42 30 60 28 65 11M36 30Q52 23 57 12"
    return (
        path("M54 44L64 34L74 44Q64 41.5 54 44Z", silk(GOLD))
        + path(right, silk(dark(colour, 0.12)), edge, 0.6)
        + line("M70 32Q87 40 92.5 55M74 25Q88 31 94 43M77 18Q86 21 92 30", edge, 0.9, 0.7)
        + path(left, silk(colour), edge, 0.6)
        + line(folds, edge, 0.9, 0.7)
        + place(line(folds, WHITE, 0.8, 0.25), 0.9, 0.9)
    )


def embroidered_cap(colour):
    return (
        path("M38 46L40 25Q64 13 88 25L90 46Q64 36 38 46Z", silk(colour), dark(colour), 0.6)
        + line("M38.8 44.5Q64 34.5 89.2 44.5M40.5 27Q64 16 87.5 27", GOLD, 1.6)
        + "".join(
            place(path(PETAL, GILT), x, y, 0.42) for x, y in along("44 39 57 34 71 34 84 39", 6)
        )
    )


def veil_back(colour):
    outline = symmetric("64 15  92 15 100 40 101 62  102 78 106 92 109 106  96 112 80 112 64 112")
    return path(outline, silk(dark(colour, 0.25)))


def veil(colour):
    hem = "64 25 88 25 95 50 92 78"
    drape = (
        "M63.8 14C92 14 101 38 102 62C103 80 107 94 110 106L96 117C89 104 91 92 92 78C95 50 88 25"
        " 63.8 25Z"
    )
    return both(
        path(drape, silk(colour))
        + line("M64 25C88 25 95 50 92 78C91 92 89 104 95.5 116", GOLD, 3.2)
        + beads(hem, 14, 0.75, dark(colour))
        + beads("72 19 98 26 96 66 103 104", 12, 0.8, light(GOLD))
    )
