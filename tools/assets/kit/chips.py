"""Chips, from above and from the side."""

import math

from drawing import GOLD, IVORY, around, circle, downward, group, save, shape, star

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
        downward("face", light, body),
        circle(32, 32, 30.5, "url(#face)", stroke=dark, stroke_width=2),
        around(32, 32, 6, shape("M25.5 3.2Q32 1.8 38.5 3.2L36.8 11.5Q32 10.5 27.2 11.5Z", spot)),
        circle(32, 32, 18, body, stroke=dark, stroke_width=2),
        shape(star(32, 32, 13.5, 7.5, 8), IVORY),
        circle(32, 32, 4, dark),
    ])


def side(kind, turn):
    _, body, dark, spot = KINDS[kind]

    def edge(start, end):
        (x1, y1), (x2, y2) = ((32 - 31 * math.cos(math.radians(a)), 16 + 15 * math.sin(math.radians(a)))
                              for a in (start, end))
        return f"M{x1:.1f} {y1:.1f}A31 15 0 0 0 {x2:.1f} {y2:.1f}v8A31 15 0 0 1 {x1:.1f} {y1 + 8:.1f}Z"

    spots = [shape(edge(max(0, a - 12), min(180, a + 12)), spot) for a in range(30 - turn, 181, 60)]
    return "".join([
        shape(edge(0, 180), body), *spots,
        shape(edge(0, 180), dark, fill_opacity=0.22, stroke=dark, stroke_width=1.2),
        group(top(kind), transform=f"translate(0 .3) scale(1 .49) rotate({turn} 32 32)"),
    ])


def draw():
    for kind in KINDS:
        save(f"chips/chip_{kind}", 64, 64, top(kind))
        for variant in (0, 1):
            save(f"chips/side_{kind}_{variant}", 64, 40, side(kind, 30 * variant))
