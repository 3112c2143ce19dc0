"""Chips, from above and from the side."""

import math

from art.svg import around, circle, document, group, linear, path, place
from kit.shapes import GOLD, IVORY, star

# Light, body and dark shade, and the colour of the edge spots.
KINDS = {
    "gold": ("#FFE08A", "#EDAE31", "#96601A", "#B3263A"),
    "red": ("#F0686F", "#C9303E", "#78161F", IVORY),
    "green": ("#49C986", "#1F9255", "#0E5230", IVORY),
    "blue": ("#5FA5F2", "#2A68C2", "#153A75", IVORY),
    "black": ("#5A4B66", "#2C2135", "#120B18", GOLD),
}


def top(kind):
    light, body, dark, spot = KINDS[kind]
    return "".join([
        circle(0, 0, 30.5, linear(light, body), dark, 2),
        around(path("M-6.5-28.8Q0-30.2 6.5-28.8L4.8-20.5Q0-21.5-4.8-20.5Z", spot), 6),
        circle(0, 0, 18, body, dark, 2),
        path(star(0, 0, 13.5, 7.5, 8), IVORY),
        circle(0, 0, 4, dark),
    ])


def side(kind, turn):
    _, body, dark, spot = KINDS[kind]

    def edge(start, end):
        (x1, y1), (x2, y2) = ((32 - 31 * math.cos(math.radians(a)), 16 + 15 * math.sin(math.radians(a)))
                              for a in (start, end))
        return f"M{x1:.1f} {y1:.1f}A31 15 0 0 0 {x2:.1f} {y2:.1f}v8A31 15 0 0 1 {x1:.1f} {y1 + 8:.1f}Z"

    spots = [path(edge(max(0, a - 12), min(180, a + 12)), spot) for a in range(30 - turn, 181, 60)]
    return "".join([
        path(edge(0, 180), body), *spots,
        path(edge(0, 180), dark, opacity=0.22), path(edge(0, 180), "none", dark, 1.2),
        group(top(kind), transform=f"translate(32 16) scale(1 .49) rotate({turn})"),
    ])


def pictures():
    for kind in KINDS:
        yield f"chips/chip_{kind}", document(64, 64, place(top(kind), 32, 32))
        for variant in (0, 1):
            yield f"chips/side_{kind}_{variant}", document(64, 40, side(kind, 30 * variant))
