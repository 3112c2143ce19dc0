"""Colours and materials. Light comes from a warm lamp at the upper left; shadows are plum."""

from .svg import linear, radial

NIGHT = "#1A0B22"
INK = "#24122B"
IVORY = "#FFF6E5"
WHITE = "#FFFFFF"
GOLD = "#F2C14E"
PALE_GOLD = "#FFF0B3"
BRONZE = "#8A5214"
RED = "#D8303F"
WINE = "#8E1B3E"
ROSE = "#E8548C"
SAFFRON = "#F58A1F"
GREEN = "#1F9D5F"
TEAL = "#12949C"
BLUE = "#2C6BD6"
NAVY = "#24356F"
VIOLET = "#7B3FC4"
SLATE = "#3B3550"


def mix(first, second, amount):
    channels = (
        int(first[i : i + 2], 16) * (1 - amount) + int(second[i : i + 2], 16) * amount
        for i in (1, 3, 5)
    )
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def light(colour, amount=0.25):
    return mix(colour, "#FFF3DC", amount)


def dark(colour, amount=0.3):
    return mix(colour, "#22061F", amount)


def silk(colour):
    return linear(light(colour, 0.2), colour, dark(colour, 0.36), towards=(0.6, 1))


def polished(colour):
    return radial(light(colour, 0.55), colour, dark(colour, 0.45), centre=(0.36, 0.3), radius=0.8)


def halo(colour, opacity):
    return radial((0, colour, opacity), (0.5, colour, opacity * 0.42), (1, colour, 0))


GILT = linear(
    (0, PALE_GOLD), (0.35, "#F7CB55"), (0.7, "#D9952A"), (1, "#B06F1B"), towards=(0.35, 1)
)
BURNISHED = linear(
    (0, "#C98622"),
    (0.25, PALE_GOLD),
    (0.5, GOLD),
    (0.85, "#B06F1B"),
    (1, "#DDA035"),
    towards=(1, 0),
)
STEEL = linear(WHITE, "#C9D2E4", "#7D86A6", towards=(1, 0.4))
PEARL = radial(WHITE, IVORY, "#C9AE9C", centre=(0.36, 0.3), radius=0.8)
