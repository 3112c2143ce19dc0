"""The icons: a 48-unit grid, round strokes and solid bodies, each in three tints."""

from art.svg import document, group, line, path, polygon
from kit.shapes import GOLD, IVORY, at, star

TINTS = {"ivory": IVORY, "gold": GOLD, "dark": "#3A1D08"}


def ring(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


def box(x, y, w, h, r):
    return (f"M{x + r} {y}h{w - 2 * r}q{r} 0 {r} {r}v{h - 2 * r}q0 {r} {-r} {r}"
            f"h{2 * r - w}q{-r} 0 {-r} {-r}v{2 * r - h}q0 {-r} {r} {-r}Z")


def stroke(d, width=4):
    return line(d, "currentColor", width)


def bold(d):
    return stroke(d, 6)


def solid(d):
    """A filled body with softened corners; inner outlines are holes."""
    return path(d, "currentColor", "currentColor", 2)


def person(x, y=0):
    return solid(ring(x, 15 + y, 7.5) + f"M{x - 14} {41 + y}c0-9 6-13 14-13s14 4 14 13Z")


GEAR = polygon(at(24, 24, r, 45 * tooth + a) for tooth in range(8)
               for r, a in ((14.5, -14), (20, -8), (20, 8), (14.5, 14)))
NOTE = stroke("M18 35V11l21-4v24M18 18l21-4") + solid(ring(13, 36, 6)) + solid(ring(34, 32, 6))
SPEAKER = solid("M5 18h8l11-9v30l-11-9H5Z")
SLASH = stroke("M6 6l36 36")
EYE = stroke("M3 24C12 8 36 8 45 24C36 40 12 40 3 24Z") + solid(ring(24, 24, 5.5))

ICONS = {
    "close": bold("M12 12l24 24M36 12L12 36"),
    "back": bold("M40 24H9M22 10L8 24l14 14"),
    "menu": stroke("M8 12h32M8 24h32M8 36h32", 5),
    "plus": bold("M24 9v30M9 24h30"),
    "minus": bold("M9 24h30"),
    "check": bold("M8 25l11 11 21-23"),
    "arrow_up": bold("M10 31l14-15 14 15"),
    "arrow_down": bold("M10 17l14 15 14-15"),
    "arrow_left": bold("M30 10L15 24l15 14"),
    "arrow_right": bold("M18 10l15 14-15 14"),
    "settings": solid(GEAR + ring(24, 24, 7.5)),
    "user": person(24),
    "friends": person(17) + solid(ring(35, 17, 5.5) + "M37 41c0-5-1-9-4-13 8-1 13 4 13 13Z"),
    "add_friend": person(17) + stroke("M38 13v14M31 20h14"),
    "inbox": stroke(box(5, 10, 38, 28, 4) + "M7 13l17 14 17-14"),
    "trophy": solid("M14 6h20v13c0 6-4 11-10 11s-10-5-10-11ZM14 43v-2l5-4h10l5 4v2Z")
    + stroke("M13 11H6c0 8 3 11 9 12M35 11h7c0 8-3 11-9 12M24 30v7", 3.5),
    "club": solid("M24 4l17 6v13c0 10-7 17-17 21C14 40 7 33 7 23V10Z" + star(24, 23, 12.5, 6.2, 5)),
    "chat": solid("M10 8h28q6 0 6 6v14q0 6-6 6H23l-11 9v-9h-2q-6 0-6-6V14q0-6 6-6Z"
                  + ring(14, 21, 3.6) + ring(24, 21, 3.6) + ring(34, 21, 3.6)),
    "gift": solid("M6 17h15v6H6ZM27 17h15v6H27ZM9 28h12v15H9ZM27 28h12v15H27Z")
    + stroke("M24 15C20 3 11 5 13 11c1 3 6 4 11 4C28 3 37 5 35 11c-1 3-6 4-11 4", 3),
    "info": stroke(ring(24, 24, 19)) + stroke("M24 23v11", 5) + solid(ring(24, 15, 2)),
    "help": stroke(ring(24, 24, 19) + "M18 19c0-8 12-8 12-1 0 5-6 4-6 9") + solid(ring(24, 34, 1.7)),
    "warning": stroke("M24 6L4 41h40ZM24 19v9") + solid(ring(24, 34.5, 1.5)),
    "music": NOTE,
    "music_off": group(NOTE, opacity=0.55) + SLASH,
    "sound": SPEAKER + stroke("M31 17q5 7 0 14M37 11q11 13 0 26"),
    "sound_off": SPEAKER + stroke("M32 18l12 12M44 18L32 30"),
    "search": stroke(ring(20, 20, 13), 4.5) + bold("M31 31l10 10"),
    "edit": solid("M7 41l2-10 18-18 8 8-18 18ZM31 9l3-3q2-1 4 1l3 3q2 2 1 4l-3 3Z"),
    "delete": stroke("M7 12h34M18 11V6h12v5M11 13l2 29h22l2-29M20 21v13M28 21v13"),
    "refresh": stroke("M40 27a16 16 0 1 1-4-14", 5) + solid("M42 6v14H28Z"),
    "switch": stroke("M8 15h31M31 7l9 8-9 8M40 33H9M17 25l-9 8 9 8", 4.5),
    "stand_up": solid(ring(16, 8, 4.5)) + stroke("M7 27l4-9h10l4 9M13 19v24M19 19v24M16 19v10M38 36V13M31 19l7-7 7 7"),
    "exit": stroke("M22 7H11q-4 0-4 4v26q0 4 4 4h11M19 24h23M34 15l9 9-9 9", 4.5),
    "send": solid("M7 7l37 17L7 41l4-14 17-3-17-3Z"),
    "emoji": stroke(ring(24, 24, 19) + "M15 28q9 11 18 0") + solid(ring(17, 19, 2) + ring(31, 19, 2)),
    "eye": EYE,
    "eye_off": group(EYE, opacity=0.55) + SLASH,
    "star": solid(star(24, 26, 21, 9.5, 5)),
    "like": solid("M5 22h6v20H5ZM17 22l8-16q6 0 5 7l-1 6h10q5 1 4 6l-3 13q-1 4-5 4H17Z"),
    "heart": solid("M24 42C12 33 5 26 5 18 5 6 20 5 24 15 28 5 43 6 43 18c0 8-7 15-19 24Z"),
    "crown": solid("M9 34L5 15l11 9 8-14 8 14 11-9-4 19ZM9 39h30v3H9Z")
    + solid(ring(5, 13, 2) + ring(24, 8, 2) + ring(43, 13, 2)),
    "lock": solid(box(9, 21, 30, 22, 3) + ring(24, 32, 4.5)) + stroke("M15 20v-5a9 9 0 0 1 18 0v5"),
    "lock_open": solid(box(9, 21, 30, 22, 3) + ring(24, 32, 4.5)) + stroke("M15 20v-8a9 9 0 0 1 18 0v1"),
    "video": solid(box(4, 10, 40, 28, 6) + "M18 15v18l16-9Z"),
    "play": solid("M14 8l26 16-26 16Z"),
    "calendar": stroke(box(7, 9, 34, 33, 4) + "M7 19h34M16 5v7M32 5v7M16 27h.1M24 27h.1M32 27h.1M16 34h.1M24 34h.1"),
    "clock": stroke(ring(24, 24, 19) + "M24 13v12l8 5"),
    "globe": stroke(ring(24, 24, 19) + "M24 5c-12 10-12 28 0 38c12-10 12-28 0-38M7 18h34M7 30h34", 3.2),
    "signal": bold("M8 40v-5M19 40V27M30 40V18M41 40V8"),
    "log": stroke(box(9, 5, 30, 38, 4) + "M17 16h14M17 24h14M17 32h8"),
    "slot": stroke(box(4, 13, 33, 22, 3) + "M15 13v22M26 13v22M37 29h7V15M8 42h25M12 7h17", 3.4)
    + solid(ring(44, 11, 2.5) + ring(9.5, 24, 1.3) + ring(20.5, 24, 1.3) + ring(31.5, 24, 1.3)),
    "high_low": solid("M14 6l11 14h-8v20h-6V20H3ZM34 42L23 28h8V8h6v20h8Z"),
    "bell": solid("M24 6c8 0 12 6 12 13 0 9 3 12 5 15H7c2-3 5-6 5-15 0-7 4-13 12-13ZM19 40h10a5 4 0 0 1-10 0Z"),
    "cards": stroke("M14 12L5 15l9 27 10-3", 3.4) + solid(box(20, 6, 23, 31, 3) + "M31.5 12l7 9.5-7 9.5-7-9.5Z"),
    "chip": stroke(ring(24, 24, 19) + ring(24, 24, 10), 3.4) + stroke(
        "".join(polygon([at(24, 24, 12, a), at(24, 24, 18, a)]) for a in range(0, 360, 60))),
    "table": stroke(box(4, 14, 40, 20, 10)) + solid("".join(ring(x, y, 2.5) for x in (15, 33) for y in (6, 42))),
    "home": solid("M24 6L5 23h5v19h10V30h8v12h10V23h5Z"),
    "copy": stroke(box(16, 15, 25, 28, 4) + "M8 32V10q0-4 4-4h19"),
    "share": solid(ring(11, 24, 5.5) + ring(36, 10, 5.5) + ring(36, 38, 5.5)) + stroke("M36 10L11 24l25 14", 3.4),
    "flag": stroke("M10 43V6") + solid("M11 8c10-5 17 5 29 0v19c-12 5-19-5-29 0Z"),
    "block": stroke(ring(24, 24, 18) + "M12 12l24 24", 4.5),
}


def pictures():
    for tint, color in TINTS.items():
        for name, body in ICONS.items():
            drawing = group(body.replace("currentColor", color), fill_rule="evenodd")
            yield f"icons/{tint}/{name}", document(48, 48, drawing)
