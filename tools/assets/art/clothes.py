"""Shoulders for the portraits. Their outlines end on the disc, since nothing can clip them."""

import math

from .faces import both
from .ornaments import beads, gem
from .palette import GILT, GOLD, IVORY, RED, dark, light, silk
from .svg import circle, line, path

_RADIUS = 63.6


def _rim(x):
    return f"{x} {64 + math.sqrt(_RADIUS**2 - (x - 64) ** 2):.2f}"


def _hem(right, left):
    """Runs to the disc's lower edge at `right` and follows it to `left`."""
    return f"L{_rim(right)}A{_RADIUS} {_RADIUS} 0 0 1 {_rim(left)}"


def shoulders(colour, neckline=104):
    dip = 92 + (neckline - 92) * 4 / 3
    outline = (
        f"M77 92C86 97 100 97 107 107{_hem(108, 20)}L21 107C28 97 42 97 51 92C51 {dip} 77"
        f" {dip} 77 92Z"
    )
    return path(outline, silk(colour))


def kurta(colour, trim=GOLD):
    return (
        shoulders(colour, 105)
        + line("M77 93C76 110 52 110 51 93M64 106v19", trim, 2.4)
        + beads("83 98 79 118 49 118 45 98", 13, 0.9, trim)
    )


def sherwani(colour, trim=GOLD):
    collar = "M64.5 96Q72 94 75.5 88L78.5 95Q73 102 64.5 103Z"
    return (
        shoulders(colour, 97)
        + both(
            path(collar, silk(colour), trim, 1.1) + beads("83 99 90 101 96 102 102 107", 6, 1, trim)
        )
        + line("M64 103v23", dark(colour, 0.45), 1)
        + beads("64 108 64 112 64 117 64 121", 3, 1.7, GILT)
    )


def sari(blouse, drape):
    return (
        shoulders(blouse, 109)
        + path(f"M79 93C88 97 100 97 107 107{_hem(108, 46)}Q72 116 79 93Z", silk(drape))
        + line("M80 95Q73 116 49 122.5", GOLD, 4)
        + beads("80 95 75.3 109 65 118.2 49 122.5", 11, 0.8, dark(drape))
        + line("M89 99Q85 116 68 125M98 102Q95 113 86 121", dark(drape), 1, 0.6)
    )


def jacket(colour, shirt=IVORY, tie=None):
    drawing = shoulders(shirt, 100)
    if tie:
        drawing += path("M60.5 100h7l-1.5 6 3.5 20h-11l3.5-20Z", silk(tie)) + both(
            path("M64 99L75 89L78 94L71 105Z", shirt, dark(shirt, 0.25), 0.6)
        )
    return drawing + both(
        path(f"M77 91C86 97 100 97 107 107{_hem(108, 67)}Q77 110 77 91Z", silk(colour))
        + path(
            "M77 91L87 98L84 105L88 108L68 126Q77 110 77 91Z",
            light(colour, 0.13),
            dark(colour),
            0.7,
        )
    )


def pearls(depth=112):
    return beads(f"51 95 53 {depth} 75 {depth} 77 95", 13, 1.6)


def necklace(colour=RED):
    return (
        line("M53.5 92Q64 103 74.5 92", GILT, 3.4)
        + beads("52.5 95.5 59 103.5 69 103.5 75.5 95.5", 9, 1.2)
        + gem(64, 101, 2.4, colour)
    )


def garland(colour):
    """Strings of pearls with a pendant, worn over a coat."""
    return (
        beads("47 97 50 118 78 118 81 97", 17, 1.5)
        + beads("42 99 46 126 82 126 86 99", 21, 1.5)
        + gem(64, 119, 3, colour)
    )


def chain():
    return line("M53 93Q64 118 75 93", GOLD, 1.2) + circle(64, 107, 2.3, GILT)
