"""The two dealers, each as layers of one 200 x 200 picture so that the table can animate them.

Back to front: body, head, eyes_closed, smile, arm_left, arm_right. The head and its two overlays
turn about (100, 94). Left and right are the viewer's; the arms turn about (66, 118) and (134, 118).
"""

from . import clothes, faces, headwear
from .faces import BLACK, HONEY, WHEAT, shade
from .ornaments import beads, gem
from .palette import GILT, GOLD, GREEN, RED, WINE, dark, light, silk
from .svg import circle, document, flip, line, linear, pair, path, place, symmetric

_LIPS = "#C72C45"
_CRIMSON = "#C41F4B"
_EMERALD = "#12714F"
_INDIGO = "#2F4BA3"


def _from_portrait(drawing):
    """Moves a drawing from the portraits' space onto the dealer's shoulders."""
    return place(drawing, 36, 4)


def _flesh(skin):
    return linear(light(skin, 0.12), skin, shade(skin, 0.22), towards=(1, 0.6))


def _hand(skin):
    """Palm down, from a wrist at the origin towards +x."""
    outline = (
        "M-2-5C3-6 7-8 11-9.5C15-11 17-8 13-6C18-6 23-4 26-2C28 0 26 1 25 1C27 3 25 4.5 23 4"
        "C24 7 21 7.5 19 6.8C18 9 14 8.5 10 7.5C6 7 2 5.5-2 5Z"
    )
    fingers = "M16-1.8L25 1M15 1.6L23 4M13 4.8L19 6.8M13-6L10-5"
    return path(outline, _flesh(skin), shade(skin), 0.5) + line(fingers, shade(skin, 0.5), 0.6)


def _hostess():
    torso = symmetric(
        "100 97  106 97 110 96 113 96  119 103 132 103 137 111  141 126 131 146 127 166"
        "  126 178 131 190 133 200"
    )
    drape = (
        "M116 98C124 104 134 102 138 113C140 134 130 154 127 168C127 180 131 190 133 200H67C68 190"
        " 72 180 73 168C92 152 111 128 116 98Z"
    )
    body = (
        path(torso, silk(_EMERALD))
        + path("M87 96H113L118 100C120 133 80 133 82 100Z", WHEAT)
        + line("M118 100C120 133 80 133 82 100", GOLD, 1.6)
        + _from_portrait(faces.neck(WHEAT))
        + line("M74 139Q82 148 93 144", dark(GREEN, 0.7), 1.2, 0.5)
        + path(drape, silk(_CRIMSON))
        + line(
            "M125 106C121 140 98 168 76 186M132 110C130 144 112 178 92 198M125 168Q120 186 112 199",
            dark(_CRIMSON),
            1.3,
            0.6,
        )
        + line("M117 100C112 128 93 152 74 168", GOLD, 5)
        + beads("117 100 112 128 93 152 74 168", 20, 1, WINE)
        + beads("129 112 126 140 108 170 86 190", 9, 1.1, GOLD)
        + _from_portrait(clothes.necklace(GREEN) + clothes.pearls(114))
    )
    head = (
        headwear.bun(BLACK)
        + headwear.jasmine("46 27 44 2 84 2 82 27", 11)
        + faces.face(WHEAT, lips=_LIPS)
        + headwear.centre_parting(BLACK)
        + faces.tikka(GREEN)
        + faces.bindi()
        + faces.jhumkas(GREEN)
    )
    bare = "M56 130L48 163C46 172 50 177 57 180L76 189L80 180L63 167L72 134Z"
    sleeve = "M70 107C58 105 55 118 52 141L70 146C73 134 81 112 70 107Z"
    bangles = "".join(
        line(f"M{-i * 2.2}-5.6q2 5.6 0 11.2", colour, 2)
        for i, colour in enumerate((GOLD, RED, GOLD, RED, GOLD))
    )
    arm = (
        path(bare, _flesh(WHEAT), shade(WHEAT), 0.5)
        + path(sleeve, silk(_EMERALD))
        + line("M53 141L69.5 145.4", GOLD, 3.4)
        + place(_hand(WHEAT) + bangles, 75, 183, 0.92, 24)
    )
    return body, head, arm, WHEAT, faces.grin(WHEAT, _LIPS)


def _host():
    torso = symmetric(
        "100 103  106 102 110 96 113 96  120 102 134 103 141 110  143 130 135 150 134 168"
        "  134 180 135 190 136 200"
    )
    collar = "M100.5 101Q108 99 111.5 92L115 99Q109 107 100.5 108Z"
    body = (
        _from_portrait(faces.neck(HONEY))
        + path(torso, silk(_INDIGO))
        + path("M95 104h10v88h-10Z", dark(_INDIGO, 0.2), GOLD, 1)
        + pair(
            path(collar, silk(WINE), GOLD, 1.2)
            + beads("110 112 110 140 110 160 110 178", 14, 0.9, GOLD),
            100,
        )
        + beads("100 114 100 136 100 156 100 176", 6, 2.2, GILT)
        + path("M116 133l3-8 4 5 4-4 1 7Z", RED)
        + line("M115 133.5h14", GOLD, 1.6)
        + path("M66 182Q100 189 134 182L135 196Q100 202 65 196Z", silk(_CRIMSON))
        + beads("83 102 84 142 116 142 117 102", 23, 1.6)
        + gem(100, 135, 3.4)
    )
    moustache = faces.handlebar(BLACK)
    head = (
        faces.face(HONEY)
        + moustache
        + faces.studs(GOLD)
        + headwear.safa(_CRIMSON, GOLD)
        + place(headwear.plume(GREEN), 62, 27)
    )
    sleeve = (
        "M68 106C54 104 51 120 44 162C42 173 47 179 54 182L72 191L78 177L63 166C68 146 82 112 68"
        " 106Z"
    )
    cuff = path("M-7-7.5h7v15h-7Z", silk(WINE), GOLD, 1.2) + circle(-3.5, 0, 1.4, GOLD)
    arm = (
        path(sleeve, silk(light(_INDIGO, 0.06)), dark(_INDIGO), 0.7)
        + line("M63 166q-5 0-9 3M63 166q-3-3-8-3", dark(_INDIGO), 1)
        + line("M56 116Q60 107 70 108", GOLD, 2.4)
        + place(_hand(HONEY) + cuff, 75, 184, 0.94, 22)
    )
    return body, head, arm, HONEY, faces.grin(HONEY) + moustache


def pictures():
    for number, dealer in enumerate((_hostess, _host), 1):
        body, head, arm, skin, smile = dealer()
        layers = {
            "body": body,
            "head": _from_portrait(head),
            "eyes_closed": _from_portrait(faces.closed_eyes(skin)),
            "smile": _from_portrait(smile),
            "arm_left": arm,
            "arm_right": flip(arm, 100),
        }
        for name, layer in layers.items():
            yield f"dealers/dealer_{number}_{name}", document(200, 200, layer)
