"""The backdrop and the trimmings of the controls."""

from art.svg import circle, document, group, line, linear, pair, path, place, radial, rect
from kit.shapes import GOLD, GOLD_DARK, GOLD_LIGHT, at, star


def backdrop():
    """Large enough to be cropped to any window shape from 4:3 to 21:9. Many small paths draw faster than one."""
    width, height, cell = 1680, 960, 84
    ogees = "".join(
        line(f"M{x} 0" + f"c0 28 {reach} 32 {reach} 60s{-reach} 32 {-reach} 60" * (height // 120), "#622957")
        for x in range(0, width + 1, cell) for reach in (cell // 2, -cell // 2))
    stars = "".join(path(star(x + (0 if row % 2 else cell // 2), row * 60, 7, 2.4, 4), "#632C55")
                    for row in range(height // 60 + 1) for x in range(0, width + 1, cell))
    lamp = radial((0, "#7A2A62", 0.45), (0.35, "#3A1240", 0.35), (0.7, "#1F0C28", 0.72), (1, "#110616", 0.95),
                  centre=(0.5, 0.42), radius=0.68)
    wall = rect(0, 0, width, height, "#4B1850") + ogees + stars
    return document(width, height, wall + rect(0, 0, width, height, lamp))


def plaque():
    def cartouche(inset):
        left, right, top, bottom = 6 + 2 * inset, 474 - 2 * inset, 4 + inset, 70 - inset
        return (f"M62 {top}H418C438 {top} 440 {top + 10} 442 {top + 14}C458 {top + 14} {right - 12} 33 {right} 37"
                f"C{right - 12} 41 458 {bottom - 14} 442 {bottom - 14}C440 {bottom - 10} 438 {bottom} 418 {bottom}"
                f"H62C42 {bottom} 40 {bottom - 10} 38 {bottom - 14}C22 {bottom - 14} {left + 12} 41 {left} 37"
                f"C{left + 12} 33 22 {top + 14} 38 {top + 14}C40 {top + 10} 42 {top} 62 {top}Z")

    return document(480, 76, "".join([
        place(path(cartouche(0), "#000000", opacity=0.35), y=5),
        path(cartouche(0), linear("#A02850", "#4E0F36"), linear(GOLD_LIGHT, GOLD, GOLD_DARK), 3.5),
        line(cartouche(6), GOLD, 1, 0.5), pair(path(star(46, 37, 8, 3, 4), GOLD), 240),
    ]))


def corner():
    tendril = (line("M12 12C24 4 34 6 40 10C46 14 42 20 38 17", GOLD_DARK, 1.6)
               + path("M42 7Q51 3 60 7Q51 11 42 7Z", GOLD_DARK))
    bud = path("M11 11Q24 12 26 26Q12 24 11 11Z", GOLD_DARK) + circle(11, 11, 3, GOLD)
    return document(64, 64, tendril + group(tendril, transform="matrix(0 1 1 0 0 0)") + bud)


def knob(light, body, dark):
    return document(48, 48, "".join([
        circle(24, 25.5, 22, "#000000", opacity=0.35), circle(24, 24, 21, linear(light, body), dark, 1.5),
        circle(24, 24, 14, linear(body, light)), path(star(24, 24, 8, 3, 4), dark),
    ]))


def spinner():
    """A wheel of beads whose tail trails a counter-clockwise turn."""
    return document(72, 72, "".join(
        circle(*at(36, 36, 28, 30 * i), 6.5 - 0.36 * i, GOLD if i else GOLD_LIGHT, opacity=1 - 0.075 * i)
        for i in range(12)))


def pictures():
    yield "ui/backdrop", backdrop()
    yield "ui/plaque", plaque()
    yield "ui/corner", corner()
    yield "ui/knob", knob(GOLD_LIGHT, "#E5A02C", "#8A5513")
    yield "ui/knob_off", knob("#CBBBD2", "#85728F", "#4A3B52")
    yield "ui/spinner", spinner()
