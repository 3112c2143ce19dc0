"""The palace by night: backdrop pieces for Splash and Login."""

import math
import random

from .ornaments import PETAL, beads, gem, gilded, glow, lotus, rosette
from .palette import BRONZE, BURNISHED, GILT, GOLD, NIGHT, PALE_GOLD, SAFFRON, WINE
from .palette import light, silk
from .svg import along, circle, document, ellipse, line, linear, pair, path, place, radial, rect
from .svg import symmetric

_WIDTH, _GROUND = 1280, 360
_DOME = symmetric("0 -66  5 -54 36 -48 36 -20  36 -10 32 -4 28 0")
_OPENING = symmetric("0 -20  2 -17 6 -16 6 -11  6 -8 6 -4 6 0")
_LAMPLIGHT = linear("#FFE9A0", "#F59A35")


class _Quarter:
    """Draws buildings in one colour of stone; each stands on the origin."""

    def __init__(self, stone, lit_share):
        self.stone = stone
        self.rim = light(stone, 0.17)
        self.lit_share = lit_share
        self.chance = random.Random(7)

    def window(self, x, y, scale):
        if self.chance.random() > self.lit_share:
            return place(path(_OPENING, NIGHT, opacity=0.35), x, y, scale)
        return place(glow(0, -9, 20, SAFFRON, 0.35) + path(_OPENING, _LAMPLIGHT), x, y, scale)

    def eave(self, y, width):
        return path(f"M{-width / 2} {y - 3}h{width}l6 6h{-width - 12}Z", self.stone) + line(
            f"M{-width / 2} {y - 3}h{width}", self.rim, 1.2
        )

    def dome(self, y, scale):
        moonlit = linear((0, self.rim), (0.55, self.stone), towards=(1, 0.3))
        finial = line("M0-64v-18", self.rim, 1.8) + circle(0, -72, 2.8, self.rim)
        return place(finial + path(_DOME, moonlit) + rect(-30, -1, 60, 10, self.stone), 0, y, scale)

    def kiosk(self, y, scale):
        pillars = "".join(rect(x, -32, 5, 34, self.stone) for x in (-25, -10, 5, 20))
        lamp = glow(0, -14, 30, SAFFRON, self.lit_share)
        return place(lamp + pillars + self.dome(-39, 0.74) + self.eave(-31, 54), 0, y, scale)

    def hall(self, width, height):
        drawing = rect(-width / 2, -height, width, height, self.stone) + self.eave(-height, width)
        columns = max(1, (width - 8) // 26)
        for y in range(34 - height, -34, 38):
            for column in range(columns):
                drawing += self.window((column - (columns - 1) / 2) * 26, y, 0.85)
            drawing += line(f"M{-width / 2} {y + 6}h{width}", self.rim, 0.8, 0.5)
        return drawing

    def tower(self, height):
        return self.kiosk(-height - 2, 0.62) + self.hall(30, height)

    def pavilion(self, width, height):
        return self.dome(-height - 8, width / 105) + self.hall(width, height)

    def palace(self):
        drawing = ""
        for side in (-1, 1):
            drawing += (
                place(self.kiosk(-114, 0.8) + self.hall(96, 112), side * 116)
                + place(self.tower(176), side * 182)
                + place(self.kiosk(-164, 0.42), side * 62)
            )
        gate = path(_OPENING, self.stone, self.rim, 0.3) + place(
            path(_OPENING, _LAMPLIGHT), scale=0.8
        )
        return drawing + self.dome(-176, 1.4) + self.hall(146, 162) + place(gate, 0, -24, 4.6)

    def palm(self):
        frond = path("M0 0Q20-18 40 4Q20-7 0 0Z", self.stone)
        leaves = pair("".join(place(frond, turn=turn) for turn in (-55, -22, 8, 38)))
        return line("M0 0Q-2-60 10-112", self.stone, 5) + place(leaves, 10, -112, turn=8)


def _street(*buildings):
    return "".join(place(building, x, _GROUND) for x, building in buildings)


def _skyline():
    """No building touches a side edge and the battlements divide the width, so that it tiles."""
    far, near = _Quarter("#48205A", 0.14), _Quarter("#200D2C", 0.62)
    haze = linear((0, "#B0457A", 0), (1, "#C9566A", 0.55))
    battlements = "".join(
        place(path(_OPENING, "#150819"), x, _GROUND - 22, 0.9) for x in range(8, _WIDTH, 16)
    )
    return (
        rect(0, 90, _WIDTH, _GROUND - 90, haze)
        + rect(0, _GROUND - 84, _WIDTH, 84, far.stone)
        + _street(
            (60, far.pavilion(90, 150)),
            (140, far.tower(215)),
            (250, far.pavilion(110, 185)),
            (590, far.pavilion(80, 190)),
            (690, far.tower(240)),
            (775, far.pavilion(120, 190)),
            (862, far.tower(240)),
            (1010, far.pavilion(84, 165)),
            (1130, far.tower(200)),
            (1210, far.pavilion(104, 132)),
        )
        + rect(0, _GROUND - 50, _WIDTH, 50, near.stone)
        + _street(
            (44, near.palm()),
            (130, near.pavilion(86, 82)),
            (410, near.palace()),
            (660, near.palm()),
            (760, near.kiosk(-80, 0.9) + near.hall(112, 78)),
            (866, near.tower(132)),
            (950, near.pavilion(116, 118)),
            (1034, near.tower(132)),
            (1130, near.kiosk(-78, 0.7) + near.hall(88, 76)),
            (1216, near.palm()),
        )
        + battlements
        + rect(0, _GROUND - 26, _WIDTH, 26, "#150819")
    )


def _cloud():
    mist = linear((0, "#D9A6D6", 0.5), (0.6, "#9A5AA8", 0.26), (1, "#7A3F8F", 0))
    back = (
        "M8 96C30 78 52 74 72 76C74 48 110 38 130 52C138 6 204 0 220 44C246 30 276 44 280 70C308 66"
        " 334 78 352 96Z"
    )
    front = (
        "M60 106C78 88 100 86 114 88C124 60 166 58 180 80C202 62 236 70 242 90C268 84 290 92 306"
        " 106Z"
    )
    return path(back, mist) + path(front, mist)


def _lantern():
    flame = radial("#FFFBE0", "#FFCB55", "#E2621E", centre=(0.5, 0.55), radius=0.62)
    glass = symmetric("0 118  8 118 14 118 18 118  30 132 30 156 16 174")
    links = "".join(ellipse(0, y, 2.2, 4.6, "none", "#C98622", 1.4) for y in range(4, 84, 8))
    return place(
        glow(0, 146, 40, SAFFRON, 0.9)
        + links
        + path(glass, flame, BRONZE, 1.6)
        + pair(line("M7 118C13 134 13 156 6 174M11 139Q18 126 25 137", BRONZE, 1.5))
        + line("M-11 139Q-8 129 0 124Q8 129 11 139M-23 160Q0 166 23 160", BRONZE, 1.4)
        + place(path(PETAL, "#FFFFFF"), 0, 158, 0.8)
        + path(symmetric("0 82  3 96 20 98 20 116"), BURNISHED, BRONZE, 1)
        + beads("-12 108 -4 110 4 110 12 108", 5, 1.3, BRONZE)
        + rect(-23, 114, 46, 6, BURNISHED, 3, BRONZE, 0.8)
        + path(symmetric("0 200  2 188 14 188 16 176"), BURNISHED, BRONZE, 1)
        + rect(-19, 172, 38, 6, BURNISHED, 3, BRONZE, 0.8)
        + gem(0, 204, 3),
        40,
    )


def _arch():
    """Drawn as its right half about x = 0."""
    cusps = list(along("70 58 300 62 540 70 566 290", 8))
    edge = "M0 16Q22 54 70 58"
    for start, end in zip(cusps, cusps[1:]):
        radius = math.dist(start, end) * 0.66
        edge += f"A{radius} {radius} 0 0 1 {end[0]} {end[1]}"
    wall = linear("#3F1747", "#2A1033")
    shaft = linear("#2A1033", "#6B2E70", "#3A1542", "#1A0B22", towards=(1, 0))
    flower = rosette(38, 12, GILT, BRONZE) + circle(0, 0, 24, silk(WINE), GOLD, 1.5)
    flower += rosette(20, 6, GILT) + gem(0, 0, 5)
    vine = line("M0 0C-30-22-56 10-84-12C-96-22-112-26-128-22", GOLD, 1.6, 0.6) + "".join(
        place(path(PETAL, GOLD, opacity=0.6), x, y, 0.75, turn)
        for x, y, turn in ((-22, -8, -40), (-46, -6, -140), (-74, -7, -30), (-126, -22, -95))
    )
    moulding = (
        rect(558, 0, 82, 12, GILT, 4, BRONZE, 1)
        + rect(570, 12, 70, 20, shaft)
        + beads("579 22 597 22 615 22 633 22", 5, 3.4, GILT)
        + rect(566, 32, 74, 7, GILT, 3, BRONZE, 1)
    )
    half = (
        line(edge, NIGHT, 34, 0.25)
        + path(edge + "H640V0H0Z", wall)
        + line(edge, BRONZE, 11)
        + line(edge, GOLD, 7)
        + line(edge, PALE_GOLD, 1.6)
        + "".join(gem(x, y, 4) for x, y in cusps[:-1])
        + place(vine, 538, 46)
        + place(vine, 622, 92, 1.1, -86)
        + place(flower, 580, 58)
        + rect(580, 300, 60, 420, shaft)
        + line("M581 330V680M596 330V680M611 330V680M626 330V680", GOLD, 1.2, 0.35)
        + place(moulding, 0, 286)
        + place(moulding, 0, 681)
        + place(lotus(), 610, 681, 1.4)
    )
    return place(pair(half) + place(gilded(PETAL), 0, 26, 1.2) + gem(0, 17, 4), 640)


def pictures():
    yield "art/skyline", document(_WIDTH, _GROUND, _skyline())
    yield "art/cloud", document(360, 110, _cloud())
    yield "art/lantern", document(80, 220, _lantern())
    yield "art/arch", document(1280, 720, _arch())
