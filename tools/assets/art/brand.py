"""The emblem and the application's icon. The name itself is set in type by the screens."""

from .ornaments import PETAL, crown, gem, gilded, glow, lotus, sparkles
from .palette import BRONZE, GILT, GREEN, NIGHT, RED, WINE
from .props import DIAMOND, HEART, SPADE, card, chip, fan, medallion
from .svg import document, pair, place, radial, rect


def trail_of_aces():
    return fan([card("A", DIAMOND), card("A", HEART), card("A", SPADE)], 21)


def _flourish():
    scroll = (
        "M0 4C40 20 84 22 120 2C138-8 146-28 134-36C124-42 112-32 119-24"
        "C120-32 132-32 131-22C128-8 100 4 74 3C50 3 24-2 0-10Z"
    )
    tail = "M84 14C112 18 144 14 168-6C152 22 114 26 84 14Z"
    leaves = ((96, 0, 1.3, 20), (106, -4, 1, 48), (134, -4, 1.1, 70))
    return pair(
        "".join(place(gilded(PETAL, 0.7), *leaf) for leaf in leaves) + gilded(tail) + gilded(scroll)
    )


def _logo():
    return place(
        glow(0, 0, 130, opacity=0.5)
        + place(medallion(WINE), 0, 8, 1.04)
        + glow(0, -82, 50, NIGHT, 1)
        + place(trail_of_aces(), 0, 8, 1.14)
        + place(crown(), 0, -90, 0.92)
        + place(chip(GREEN, HEART), -58, 72, 0.8, -14)
        + place(chip(RED), 58, 72, 0.8, 14)
        + place(_flourish(), 0, 96)
        + place(lotus(), 0, 108, 2.1)
        + gem(0, 104, 7.5)
        + sparkles((-112, -66, 10), (116, -48, 8), (-134, 6, 5)),
        180,
        132,
    )


def _icon():
    backdrop = radial("#A02A62", "#4A1550", NIGHT, centre=(0.5, 0.45), radius=0.8)
    return (
        rect(8, 8, 240, 240, backdrop, 52, BRONZE, 9)
        + rect(8, 8, 240, 240, "none", 52, GILT, 6)
        + glow(128, 120, 112)
        + place(trail_of_aces(), 128, 156, 1.2)
        + place(crown(), 128, 59, 0.86)
        + sparkles((50, 62, 11), (208, 70, 8))
    )


def pictures():
    yield "art/logo", document(360, 260, _logo())
    yield "art/app_icon", document(256, 256, _icon())
