"""The backdrop and the trimmings of the controls."""

from drawing import (GOLD, GOLD_DARK, GOLD_LIGHT, circle, downward, group, line, mirrored, polar, radial, rect, save,
                     shape, star, tag)


def backdrop():
    """Large enough to be cropped to any window shape from 4:3 to 21:9. Many small paths draw faster than one."""
    width, height, cell = 1680, 960, 84
    ogees = "".join(
        tag("path", d=f"M{x} 0" + f"c0 28 {reach} 32 {reach} 60s{-reach} 32 {-reach} 60" * (height // 120))
        for x in range(0, width + 1, cell) for reach in (cell // 2, -cell // 2))
    stars = "".join(tag("path", d=star(x + (0 if row % 2 else cell // 2), row * 60, 7, 2.4, 4))
                    for row in range(height // 60 + 1) for x in range(0, width + 1, cell))
    save("ui/backdrop", width, height,
         rect(0, 0, width, height, 0, "#4B1850"),
         group(ogees, fill="none", stroke="#622957", stroke_width=1),
         group(stars, fill="#632C55"),
         radial("lamp", 840, 380, 1000, (0, "#7A2A62", 0.45), (0.35, "#3A1240", 0.35), (0.7, "#1F0C28", 0.72),
                (1, "#110616", 0.95)),
         rect(0, 0, width, height, 0, "url(#lamp)"))


def plaque():
    def cartouche(inset):
        left, right, top, bottom = 6 + 2 * inset, 474 - 2 * inset, 4 + inset, 70 - inset
        return (f"M62 {top}H418C438 {top} 440 {top + 10} 442 {top + 14}C458 {top + 14} {right - 12} 33 {right} 37"
                f"C{right - 12} 41 458 {bottom - 14} 442 {bottom - 14}C440 {bottom - 10} 438 {bottom} 418 {bottom}"
                f"H62C42 {bottom} 40 {bottom - 10} 38 {bottom - 14}C22 {bottom - 14} {left + 12} 41 {left} 37"
                f"C{left + 12} 33 22 {top + 14} 38 {top + 14}C40 {top + 10} 42 {top} 62 {top}Z")

    save("ui/plaque", 480, 76,
         downward("silk", "#A02850", "#4E0F36"), downward("gilt", GOLD_LIGHT, GOLD, GOLD_DARK),
         shape(cartouche(0), "#000000", fill_opacity=0.35, transform="translate(0 5)"),
         shape(cartouche(0), "url(#silk)", stroke="url(#gilt)", stroke_width=3.5, stroke_linejoin="round"),
         line(cartouche(6), GOLD, 1, stroke_opacity=0.5), mirrored(shape(star(46, 37, 8, 3, 4), GOLD), 240))


def corner():
    tendril = (line("M12 12C24 4 34 6 40 10C46 14 42 20 38 17", GOLD_DARK, 1.6)
               + shape("M42 7Q51 3 60 7Q51 11 42 7Z", GOLD_DARK))
    save("ui/corner", 64, 64, tendril, group(tendril, transform="matrix(0 1 1 0 0 0)"),
         shape("M11 11Q24 12 26 26Q12 24 11 11Z", GOLD_DARK), circle(11, 11, 3, GOLD))


def knob(name, light, body, dark):
    save(f"ui/{name}", 48, 48, downward("rim", light, body), downward("dish", body, light),
         circle(24, 25.5, 22, "#000000", fill_opacity=0.35),
         circle(24, 24, 21, "url(#rim)", stroke=dark, stroke_width=1.5), circle(24, 24, 14, "url(#dish)"),
         shape(star(24, 24, 8, 3, 4), dark))


def spinner():
    """A wheel of beads whose tail trails a counter-clockwise turn."""
    save("ui/spinner", 72, 72, *(
        circle(*polar(36, 36, 28, 30 * i), 6.5 - 0.36 * i, GOLD if i else GOLD_LIGHT, fill_opacity=1 - 0.075 * i)
        for i in range(12)))


def draw():
    backdrop()
    plaque()
    corner()
    knob("knob", GOLD_LIGHT, "#E5A02C", "#8A5513")
    knob("knob_off", "#CBBBD2", "#85728F", "#4A3B52")
    spinner()
