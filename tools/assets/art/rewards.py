"""Prizes and notices, drawn about the centre of a 240 x 240 picture."""

from .ornaments import PETAL, crown, gem, gilded, glow, shadow, sparkles, star, sunburst
from .palette import BLUE, BRONZE, BURNISHED, GILT, GOLD, GREEN, INK, IVORY, PALE_GOLD, RED
from .palette import SLATE, STEEL, TEAL, VIOLET, WHITE, WINE, dark, light, polished, silk
from .props import DIAMOND, HEART, SPADE, chip, chip_stack, coin, coin_stack, medallion, ribbon
from .props import vip_banner
from .svg import along, circle, document, ellipse, line, pair, path, place, polar, polygon
from .svg import rect, symmetric

_WOOD = "#7A3420"
_GLINTS = sparkles((-78, -70, 11), (84, -56, 8), (100, 14, 6))


def _heap(scale, *stacks):
    """Stacks from back to front, each as (colour, count, x, y); gold ones are coins."""
    drawing = shadow(0, 6, max(abs(x) for _, _, x, _ in stacks) + 44)
    for colour, count, x, y in stacks:
        drawing += place(coin_stack(count) if colour == GOLD else chip_stack(colour, count), x, y)
    return place(drawing, 0, 66, scale)


def _treasure(arc, count):
    """A row of tumbled coins."""
    return "".join(
        place(coin(), x, y + i % 2 * 5, 0.66, i * 37) for i, (x, y) in enumerate(along(arc, count))
    )


def _pouch():
    sack = symmetric("0 -30  12 -30 24 -30 34 -30  60 -8 80 26 72 56  66 80 30 82 0 82")
    frill = "M-32-24L-52-54Q-36-44-24-50Q0-38 24-50Q36-44 52-54L32-24Z"
    return (
        ellipse(0, -54, 50, 12, dark(WINE, 0.5))
        + _treasure("-20 -66 -8 -82 8 -82 20 -66", 3)
        + _treasure("-34 -56 -12 -62 12 -62 34 -56", 5)
        + path(sack, polished("#B01F4C"))
        + pair(line("M24-22Q44 0 48 24", dark(WINE), 2.4, 0.5))
        + path(frill, silk("#B01F4C"), GOLD, 1.6)
        + line("M-34-25Q0-16 34-25M22-21Q40-14 36 6", GOLD, 5)
        + gem(36, 9, 4, TEAL)
        + place(gilded(SPADE, 0.4), 0, 28, 2.3)
    )


def _chest():
    return (
        path("M-70-4L-78-62C-76-98 76-98 78-62L70-4Z", silk(_WOOD), GILT, 6)
        + path("M-60-8L-66-60C-62-84 62-84 66-60L60-8Z", silk(dark(WINE, 0.1)))
        + glow(0, -22, 78, PALE_GOLD, 0.95)
        + _treasure("-30 -28 -10 -52 10 -52 30 -28", 5)
        + place(chip(BLUE, DIAMOND), 42, -22, 0.62, 20)
        + place(chip(RED, HEART), -42, -22, 0.62, -20)
        + _treasure("-58 -4 -20 -26 20 -26 58 -4", 8)
        + _treasure("-40 2 -20 0 20 0 40 2", 5)
        + gem(-14, -24, 6, GREEN)
        + gem(24, -10, 6)
        + rect(-76, 4, 152, 74, silk(_WOOD), 6, dark(_WOOD), 1.5)
        + line("M-74 32H74M-74 52H74", dark(_WOOD, 0.5), 1.4)
        + pair(
            rect(46, 4, 15, 74, BURNISHED, None, BRONZE, 1)
            + "".join(circle(53.5, y, 2, BRONZE) for y in (26, 42, 58))
        )
        + rect(-81, 0, 162, 13, GILT, 4, BRONZE, 1.2)
        + rect(-80, 70, 160, 11, GILT, 4, BRONZE, 1.2)
        + gilded(symmetric("0 6  6 6 12 6 17 6  19 30 14 42 0 50"))
        + circle(0, 23, 4.6, INK)
        + path("M0 22l4 15h-8Z", INK)
    )


def _bonuses():
    spill = place(coin_stack(4), -82, 94, 0.9) + place(chip_stack(GREEN, 3), 82, 96, 0.9)
    return (
        _heap(1.9, (RED, 3, -10, -14)) + place(coin(), 44, 36, 1.35),
        _heap(1.7, (GREEN, 6, 20, -16), (RED, 4, -22, 0)) + place(coin(), 40, 52, 1.25),
        _heap(1.5, (BLUE, 9, 0, -16), (RED, 5, -36, 0), (GREEN, 4, 36, 2))
        + place(coin(), 0, 62, 1.25),
        _heap(
            1.35,
            (GOLD, 12, -18, -16),
            (VIOLET, 9, 28, -12),
            (RED, 6, -48, 4),
            (GREEN, 4, 48, 8),
            (GOLD, 3, 0, 16),
        ),
        _heap(
            1.2,
            (GOLD, 16, 0, -22),
            (BLUE, 12, -44, -12),
            (VIOLET, 11, 44, -12),
            (GOLD, 6, -64, 10),
            (GOLD, 5, 64, 12),
            (RED, 7, -18, 16),
            (GREEN, 4, 26, 24),
        ),
        shadow(0, 90, 110) + place(_pouch(), 0, 2, 1.06) + spill + place(coin(), -42, 86, 0.9),
        sunburst()
        + shadow(0, 92, 116)
        + place(_chest(), 0, 2, 1.08)
        + spill
        + place(coin(), 42, 90, 0.9),
    )


def _trophy():
    cup = symmetric(
        "0 -82  20 -82 40 -82 54 -82  56 -24 38 6 10 16  5 30 8 44 28 52  28 55 28 58 28 60"
    )
    handle = "M52-66C98-82 92-14 36-6"
    return (
        shadow(0, 98, 76)
        + pair(line(handle, BRONZE, 11) + line(handle, GILT, 8))
        + path(cup, BURNISHED, BRONZE, 1.5)
        + ellipse(0, -82, 56, 10, silk(BRONZE), PALE_GOLD, 3.5)
        + line("M-42-62Q-41-24-24-4", WHITE, 4, 0.55)
        + rect(-15, 14, 30, 8, GILT, 4, BRONZE, 1)
        + circle(0, -36, 23, polished(WINE), PALE_GOLD, 2.5)
        + place(gilded(star(17, 7.5), 0.6), 0, -36)
        + rect(-42, 58, 84, 32, silk(_WOOD), 4)
        + rect(-24, 66, 48, 15, GILT, 2, BRONZE, 1)
        + rect(-50, 87, 100, 10, GILT, 3, BRONZE, 1)
    )


def _free_chips():
    bow = "M0-46C14-90 66-82 52-56C44-44 18-44 0-46Z"
    lid = (
        pair(gilded(bow) + path("M12-51C24-72 46-72 42-60C36-52 22-51 12-51Z", BRONZE))
        + rect(-70, -44, 140, 26, silk(RED), 5)
        + rect(-12, -44, 24, 26, BURNISHED)
        + gem(0, -48, 7, GREEN)
    )
    return (
        shadow(0, 98, 100)
        + glow(10, 0, 80, PALE_GOLD, 0.9)
        + place(chip(BLUE, DIAMOND), 44, 2, 0.9, 20)
        + place(chip(GREEN), -34, 14, 0.8, -20)
        + place(coin(), 4, 8, 1.15)
        + place(coin(), 80, -26, 0.7, 20)
        + rect(-62, 22, 124, 74, silk(RED), 5)
        + rect(-12, 22, 24, 74, BURNISHED)
        + rect(-62, 22, 124, 7, dark(RED), opacity=0.45)
        + place(lid, -6, -6, 0.98, -15)
        + place(chip_stack(VIOLET, 3), 72, 100, 0.95)
        + place(coin(), -66, 84, 0.95)
    )


def _vip():
    return (
        place(medallion(VIOLET), 0, -6, 1.06)
        + place(crown(), 0, -14, 1.15)
        + place(vip_banner(), 0, 66, 1.1)
    )


def _level_up():
    facets = "".join(
        path(polygon([(0, 0), polar(78, angle), polar(37, angle + 36)]), BRONZE, opacity=0.3)
        for angle in range(0, 360, 72)
    )
    laurel = "".join(
        place(gilded(PETAL, 0.6), x, y, 1.1, 70 - i * 15 + splay)
        for i, (x, y) in enumerate(along("44 58 80 44 88 10 82 -24", 6))
        for splay in (-28, 34)
    )
    arrow = path("M0-30L24-2H10V22H-10V-2H-24Z", silk(GREEN), IVORY, 3)
    pips = "".join(place(path(star(11, 5), PALE_GOLD), x, -3) for x in (-34, 0, 34))
    return (
        sunburst()
        + pair(laurel)
        + place(gilded(star(78, 37), 2) + facets + arrow, 0, -16)
        + place(ribbon(VIOLET) + pips, 0, 68)
    )


def _empty_pouch():
    cloth = "#94627F"
    sack = (
        "M-24-16C-40 6-66 26-70 56C-92 68-76 84-50 82C-20 90 20 84 52 84C88 86 92 68 70 58C62 26 40"
        " 8 24-16Z"
    )
    wing = path("M0 0C6-20 24-16 18-2C22 10 6 12 0 2Z", silk("#E8DCEB"))
    return (
        shadow(0, 86, 104)
        + path(sack, polished(cloth))
        + line(
            "M-14-8Q-34 20-34 46M14-8Q24 6 30 22M-66 58Q-40 72-14 66M68 60Q56 70 42 72",
            dark(cloth),
            2.6,
            0.6,
        )
        + path("M-24-14L-48-42L44-48L24-14Z", silk(cloth))
        + place(ellipse(0, 0, 46, 12, INK, light(cloth), 4), -2, -45, turn=-4)
        + line("M-26-14Q0-6 26-14M-14-11C-30 0-16 14-44 22", "#C9A063", 4)
        + place(
            rect(-15, -13, 30, 26, silk("#C9A063"), 3)
            + line("M-18-5h7M-18 5h7M11-5h7M11 5h7M0-16v7M0 9v7", INK, 1.5),
            16,
            46,
            turn=-12,
        )
        + line("M0-48C-22-70 14-66 8-80C6-88 22-92 34-86", IVORY, 1.4, 0.4)
        + place(pair(wing) + ellipse(0, 1, 2.4, 9, SLATE), 56, -86, 1, 24)
    )


def _disconnected():
    def plug(colour):
        return (
            line("M62 0C84 0 84 30 112 22", dark(colour), 10)
            + line("M62-1C84-1 84 29 112 21", colour, 5)
            + rect(60, -11, 14, 22, GILT, 3, BRONZE, 1)
            + path("M26-30H40C72-30 72 30 40 30H26Z", silk(colour))
            + line("M36-21Q50-21 55-10", WHITE, 3, 0.45)
            + rect(22, -34, 10, 68, GILT, 4, BRONZE, 1)
        )

    pins = "".join(rect(-26, y, 26, 9, STEEL, 4) for y in (-18, 9))
    sparks = line("M0-48v-22M-18-48l-10-16M18-48l10-16", GOLD, 5)
    return glow(0, 0, 104, RED, 0.4) + place(
        pins
        + place(plug(TEAL), -4, 0, 1, 180)
        + place(plug(RED), 4)
        + sparks
        + place(sparks, turn=180),
        turn=-32,
    )


def pictures():
    drawings = {f"bonus_{day}": heap + _GLINTS for day, heap in enumerate(_bonuses(), 1)}
    drawings.update(
        crown=place(crown(), 0, 2, 2.2) + sparkles((-84, -72, 12), (88, -66, 9)),
        trophy=glow(0, -10, 110) + _trophy() + sparkles((-84, 20, 10), (82, 34, 8), (48, -84, 12)),
        free_chips=_free_chips() + sparkles((70, -72, 11), (-92, 30, 8)),
        vip=_vip(),
        level_up=_level_up() + _GLINTS,
        empty_pouch=_empty_pouch(),
        disconnected=_disconnected(),
    )
    for name, drawing in drawings.items():
        yield f"art/{name}", document(240, 240, place(drawing, 120, 120))
