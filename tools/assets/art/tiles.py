"""The Menu's game tiles, drawn about the centre of a 240 x 240 picture."""

from .brand import trail_of_aces
from .ornaments import crown, gem, gilded, lotus, shadow, sparkles, sunburst, sword
from .palette import BLUE, BRONZE, GILT, GOLD, GREEN, INK, IVORY, RED, SLATE, TEAL
from .palette import VIOLET, WINE, dark, polished, silk
from .props import CLUB, DIAMOND, HEART, SPADE, blank_card, card, chip, chip_stack
from .props import coin_stack, fan, medallion, vip_banner
from .svg import around, circle, document, flip, pair, path, place


def _teen_patti():
    return (
        place(trail_of_aces(), 0, -16, 1.26)
        + shadow(0, 98, 104)
        + place(chip_stack(RED, 6), -62, 90)
        + place(chip_stack(GREEN, 4), 64, 92)
        + place(coin_stack(2), 24, 100, 0.8)
        + place(chip(RED, HEART), -18, 78, 0.92, -12)
    )


def _jester_cap():
    side = "M2 16C4-4 16-16 28-8C32-4 32 2 31 7C26-2 18 2 18 18Z"
    return (
        path("M-11 16C-12-8-4-24 9-27C4-16 12-4 11 16Z", silk(GOLD))
        + path(side, silk(RED))
        + flip(path(side, silk(VIOLET)))
        + "".join(
            circle(x, y, 3.6, polished(GOLD), BRONZE, 0.6)
            for x, y in ((31, 9), (-31, 9), (11, -27))
        )
        + gilded("M-20 15Q0 9 20 15V23Q0 17-20 23Z", 0.8)
        + gem(0, 16, 2.4, TEAL)
    )


def _variation():
    mask = pair(
        path("M-.2 26C8 20 16 23 23 19C23 36 8 40-.2 32Z", silk(VIOLET), GOLD, 1)
        + path("M6 29Q11 24 17 27Q12 33 6 29Z", IVORY)
    )
    joker = blank_card() + place(_jester_cap(), 0, -10, 0.98) + place(mask, 0, -6)
    return (
        place(card("K", HEART), -52, -6, 1.06, -22)
        + place(card("7", DIAMOND), 52, -6, 1.06, 22)
        + place(joker, 0, -18, 1.4)
        + shadow(0, 98, 100)
        + place(chip_stack(VIOLET, 4), -58, 92)
        + place(chip_stack(TEAL, 5), 60, 90)
        + place(chip(VIOLET, DIAMOND), 0, 78, 0.92)
    )


def _poker():
    hand = [card(rank, SPADE) for rank in "JQKA"]
    return (
        place(fan(hand, 17, 84), 0, -28, 1.12)
        + shadow(0, 96, 112)
        + place(chip_stack(SLATE, 7), -36, 80)
        + place(chip_stack(BLUE, 5), -76, 90)
        + place(chip_stack(RED, 5), 74, 88)
        + place(chip_stack(BLUE, 3), 40, 98)
        + place(chip(BLUE), -8, 78, 0.95, 10)
    )


def _poker_patti():
    hand = [card("Q", DIAMOND), card("K", CLUB), card("A", HEART)]
    return (
        place(medallion(WINE), 0, -8, 1.04)
        + place(fan(hand, 26), 0, -22, 0.92)
        + shadow(0, 98, 104)
        + place(chip_stack(WINE, 5), -68, 90)
        + place(coin_stack(5), 68, 90)
        + place(chip(WINE, CLUB), 0, 58, 1.5)
        + place(lotus(), 0, 106, 1.3)
    )


def _vip():
    cushion = "M-82 28Q0 4 82 28Q74 44 86 62Q0 86-86 62Q-74 44-82 28Z"
    return (
        shadow(0, 84, 104)
        + path(cushion, polished(WINE), GOLD, 2.5)
        + pair(gilded("M86 62l7 24h-14Z") + gem(86, 63, 3.4))
        + place(crown(VIOLET), 0, -24, 1.66)
        + place(vip_banner(), 0, 78, 0.86)
    )


def _battle():
    shield = (
        circle(0, 0, 58, GILT, BRONZE, 1.5)
        + circle(0, 0, 48, polished(dark(TEAL, 0.15)), BRONZE, 1.5)
        + around(circle(0, -53, 2, BRONZE), 20)
        + around(gem(0, -39, 2.8), 8, 22.5)
        + place(path(SPADE, INK, opacity=0.4), 1.5, 1, 2.5)
        + place(gilded(SPADE, 0.4), 0, -2, 2.5)
    )
    return (
        place(card("K", HEART), -30, -42, 0.92, -14)
        + place(card("A", CLUB), 30, -42, 0.92, 14)
        + pair(place(sword(), 0, 12, 1.16, 43))
        + place(shield, 0, 26, 0.98)
    )


_TILES = {
    "teenpatti": _teen_patti,
    "variation": _variation,
    "poker": _poker,
    "pokerpatti": _poker_patti,
    "vip": _vip,
    "battle": _battle,
}


def pictures():
    glints = sparkles((-88, -84, 9), (92, -76, 7), (104, 28, 5))
    for name, tile in _TILES.items():
        yield f"tiles/{name}", document(240, 240, place(sunburst() + tile() + glints, 120, 120))
