"""Club crests: a shield and an emblem, drawn about the centre of a 128 x 128 picture."""

from .ornaments import PETAL, crown, gem, gilded, lotus, star, sword
from .palette import BLUE, BRONZE, GILT, GOLD, GREEN, INK, IVORY, NAVY, PALE_GOLD, RED, ROSE
from .palette import SAFFRON, SLATE, TEAL, VIOLET, WHITE, WINE, dark, polished, silk
from .props import SPADE
from .svg import around, circle, document, ellipse, line, pair, path, place, symmetric

_SHIELDS = (
    symmetric("0 -60  16 -50 34 -48 50 -49  54 10 40 42 0 61"),
    symmetric("0 -61  10 -48 38 -58 40 -40  46 -40 51 -36 51 -28  52 20 40 44 0 61"),
    symmetric(
        "0 -56  14 -56 26 -56 36 -58  38 -48 44 -44 53 -43  44 -20 50 0 50 18  48 46 14 46 0 61"
    ),
)


def _tiger():
    half = (
        circle(22, -23, 9, SAFFRON, INK, 1.2)
        + circle(22, -23, 4.5, IVORY)
        + path("M-.2-10H26L35 6L29 7L32 16L24 16C18 28 8 31-.2 31Z", IVORY)
        + path("M-.2-28C20-28 30-14 28 4C24 14 14 12 10 20H-.2Z", "#F79A2C")
        + path("M-.2-24L12-22L-.2-19ZM-.2-16L9-14.5L-.2-12ZM27-12L18-12L28-7ZM28 0L17 4L26 6Z", INK)
        + path("M6-3Q10-10 19-8Q16 0 6-3Z", PALE_GOLD, INK, 1.4)
        + circle(12, -5.2, 2, INK)
        + ellipse(6.5, 16, 8, 6.5, WHITE)
        + path("M-.2 7H6.5L-.2 14Z", WINE)
        + line("M0 14v3Q5 24 12 19", INK, 1.3)
    )
    return pair(half)


def _elephant():
    hide = "#C9C6DC"
    return (
        pair(
            path("M12-20C40-36 44-4 32 10C26 18 18 12 12 4Z", silk(hide), dark(hide), 0.8)
            + path("M18-16C34-24 36-6 29 4Q22 8 18 0Z", "#D98FA8")
            + path("M8 8Q11 20 20 25Q6 25 3 12Z", WHITE)
        )
        + path(
            (
                "M0-29C24-29 22 0 8 10C6 20 5 28 12 28C16 30 14 36 8 36C-6 36-7 22-8 10C-22 0-24-29"
                " 0-29Z"
            ),
            silk(hide),
            dark(hide),
            0.8,
        )
        + path("M-13-25Q0-33 13-25Q10-12 0-4Q-10-12-13-25Z", silk(RED), GOLD, 1.6)
        + gem(0, -19, 2.6, GREEN)
        + pair(circle(11, -6, 1.9, INK))
        + line("M-4 12h8M-4 17h8M-3 22h6", dark(hide), 0.9)
    )


def _peacock():
    feather = (
        path("M0 0C-14-24-10-42 0-44C10-42 14-24 0 0Z", silk(GREEN), GOLD, 0.9)
        + ellipse(0, -33, 4.6, 6, GOLD)
        + ellipse(0, -32.5, 2.8, 3.8, NAVY)
    )
    tail = "".join(place(feather, 0, 8, 0.9, turn) for turn in (-84, 84, -56, 56, -28, 28, 0))
    return (
        tail
        + path(
            (
                "M0-14C8-14 7-6 5 0C4 8 13 12 12 22C10 36-10 36-12 22C-13 12-3"
                " 6-3-4L-6-8C-6-12-3-14 0-14Z"
            ),
            polished(BLUE),
            PALE_GOLD,
            0.9,
        )
        + path("M-5-11L-12-7L-4-6Z", GOLD)
        + circle(0, -9, 1.3, WHITE)
    )


def _sun():
    return (
        around(place(gilded(PETAL, 0.6), 0, -17, 0.92), 12)
        + circle(0, 0, 19, GILT, BRONZE, 1)
        + circle(0, 0, 14, polished(RED), PALE_GOLD, 1.2)
    )


def _lamp():
    return (
        place(path(PETAL, silk(SAFFRON)), 0, 4, 2)
        + place(path(PETAL, PALE_GOLD), 0, 3, 1.15)
        + gilded("M-10 32L-5 22H5L10 32Z")
        + gilded("M-32 2Q0 10 32 2C28 32-28 32-32 2Z")
        + gem(0, 15, 3)
        + pair(gem(14, 13, 2, GREEN))
    )


def _diamond():
    return (
        path("M-18-23H18L32-7L0 32L-32-7Z", "#8FE3F5", WHITE, 1.5)
        + path("M-18-23L-12-7L0-23L12-7L18-23ZM-32-7H-12L0 32Z", "#4FB4E0")
        + path("M0-23L12-7H-12Z", WHITE)
        + path("M12-7H32L0 32Z", "#2C86C4")
    )


def _cobra():
    return (
        line("M0 4C0 18 22 14 20 25C18 34-16 32-24 24", BRONZE, 10)
        + line("M0 4C0 18 22 14 20 25C18 34-16 32-24 24", GOLD, 7.5)
        + gilded(symmetric("0 -35  28 -35 30 -8 6 10"))
        + path(symmetric("0 -20  10 -20 9 -4 4 10"), PALE_GOLD)
        + line("M-6-9H6M-5-3H5M-4 3H4", BRONZE, 1)
        + line("M0-14v8l-2 3m2-3l2 3", RED, 1.2)
        + gilded(symmetric("0 -33  14 -33 11 -18 0 -13"))
        + pair(path("M2.5-23L8-27L6.5-22Z", INK) + ellipse(16, -17, 2.4, 5, WINE))
    )


def _palace():
    dome = gilded(symmetric("0 -28  3 -20 16 -18 16 -7  16 -4 15 -2 13 0"))
    door = path(symmetric("0 -18  3 -15 7 -14 7 -9  7 -6 7 -3 7 0"), INK)
    return (
        pair(place(dome, 25, -2, 0.52) + gilded("M18-2h14v26h-14Z") + place(door, 25, 14, 0.5))
        + place(dome, 0, -8, 1.05)
        + gilded("M-17-8h34v32h-34Z")
        + place(door, 0, 24, 1.25)
    )


def _emblems():
    return (
        (WINE, place(crown(VIOLET), 0, -2, 0.7)),
        (GREEN, _tiger()),
        (BLUE, pair(place(sword(), 0, 2, 0.43, 38))),
        (TEAL, place(lotus(silk("#FFB3CF"), WINE), 0, 16, 1.75)),
        (VIOLET, _elephant()),
        (SLATE, place(gilded(SPADE, 0.4), 0, -2, 2.9)),
        (SAFFRON, _peacock()),
        (RED, _sun()),
        (NAVY, _diamond()),
        ("#14523C", _cobra()),
        (ROSE, _palace()),
        ("#6B3320", _lamp()),
    )


def _crest(shield, colour, emblem):
    field = path(shield, polished(dark(colour, 0.15)), BRONZE, 1.5) + place(
        line(shield, GOLD, 0.9, 0.5), scale=0.92
    )
    return (
        gilded(shield, 1.5)
        + place(field, scale=0.89)
        + place(emblem, 0, -2, 0.98)
        + place(path(star(4.5, 2), PALE_GOLD), 0, 41)
    )


def pictures():
    for number, (colour, emblem) in enumerate(_emblems()):
        crest = _crest(_SHIELDS[number % len(_SHIELDS)], colour, emblem)
        yield f"crests/crest_{number}", document(128, 128, place(crest, 64, 64))
