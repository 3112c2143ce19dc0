"""The 52 faces, the back and the marks laid over a card, on a 100x140 grid.

A face carries one large index and one large picture, so that it reads in a fan and at a thumbnail's size.
"""

from drawing import (GOLD, GOLD_DARK, GOLD_LIGHT, IVORY, around, circle, downward, group, line, mirrored, rect, save,
                     shape, star, tag)

RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
RED, BLACK, HAIR, SKIN, SKIN_SHADE = "#C81E32", "#1E1526", "#24131A", "#EDBB8A", "#CF9463"

# Outline on a 100-unit square round the origin, ink, its highlight, and the court's robe and turban.
SUITS = [
    ("M0-50C22-50 29-27 16-13C36-23 50-8 50 7C50 32 17 38 5 17C6 34 11 43 20 50H-20C-11 43-6 34-5 17"
     "C-17 38-50 32-50 7C-50-8-36-23-16-13C-29-27-22-50 0-50Z", BLACK, "#4A3A5C", "#17734A", "#23995F"),
    ("M0-52Q18-24 42 0Q18 24 0 52Q-18 24-42 0Q-18-24 0-52Z", RED, "#EE4A55", "#D2601A", "#EE8A24"),
    ("M0 48C-14 26-48 6-48-21C-48-51-9-56 0-25C9-56 48-51 48-21C48 6 14 26 0 48Z", RED, "#EE4A55", "#AE1B33", "#D93A4C"),
    ("M0-52C14-30 46-14 46 11C46 36 15 40 5 21C6 35 11 44 19 50H-19C-11 44-6 35-5 21C-15 40-46 36-46 11"
     "C-46-14-14-30 0-52Z", BLACK, "#4A3A5C", "#27408F", "#3A63C4"),
]


def pip(outline, x, y, size, fill):
    return shape(outline, fill, transform=f"translate({x} {y}) scale({size / 100:g})")


def stock():
    return downward("paper", "#FFFDF7", "#F6E9CF") + rect(0.6, 0.6, 98.8, 138.8, 9, "url(#paper)",
                                                          stroke="#8C7658", stroke_width=1.2)


def index(rank, ink):
    squeeze = {"10": 0.72, "Q": 0.88}.get(rank, 1)
    return tag("text", rank, transform=f"translate({23 if rank == '10' else 21} 38) scale({squeeze} 1)", fill=ink,
               font_family="Noto Sans", font_weight="bold", font_size=42, text_anchor="middle")


# The court figures are drawn round x = 0, with the eyes at y = 0 and the hem at y = 62.

def robe(color):
    return "".join([
        shape("M-33 62V46C-33 32-20 28-8 24H8C20 28 33 32 33 46V62Z", color),
        shape("M-9 24H9L5 62H-5Z", IVORY),
        mirrored(line("M9 25L5 61", GOLD, 3) + line("M21 31Q25 46 22 61", GOLD, 1)
                 + "".join(shape(star(15, y, 2.6, 1, 4), GOLD_LIGHT) for y in (40, 48, 56)), 0),
        shape("M-6 12H6V25Q0 32-6 25Z", SKIN_SHADE),
    ])


def face(lips):
    eye = (shape("M2.8 1Q6.5-2.6 10.4 .4Q6.5 3.4 2.8 1Z", "#FFFFFF", stroke=HAIR, stroke_width=0.8)
           + circle(6.4, 0.5, 1.6, HAIR) + line("M3-3.4Q7-5.8 11-3.2", HAIR, 1.2))
    return "".join([
        mirrored(circle(13.5, 3, 2.8, SKIN_SHADE), 0),
        shape("M-13.5-12H13.5V3C13.5 13 6 20 0 20S-13.5 13-13.5 3Z", SKIN),
        mirrored(eye, 0), line("M-2 8Q0 9.6 2 8", "#A96C42", 1),
        shape("M-4 13.2Q0 11.4 4 13.2Q0 17.2-4 13.2Z", lips),
    ])


def pearls(depth):
    return line(f"M-11 27Q0 {depth} 11 27", GOLD_DARK, 3.4) + line(f"M-11 27Q0 {depth} 11 27", GOLD_LIGHT, 2)


def jewel(x, y, radius, color):
    return circle(x, y, radius, color, stroke=GOLD_LIGHT, stroke_width=1.2)


def king(cloth, bright):
    crown = "M-16-7L-21-29-11-21-7-30 0-39 7-30 11-21 21-29 16-7Q0-11-16-7Z"
    return "".join([
        robe(cloth), pearls(58), jewel(0, 45, 3.6, bright),
        shape("M-15-10H15Q21 8 17 20H-17Q-21 8-15-10Z", HAIR), face("#A5473E"),
        shape("M-13.5 4Q-11 14-5 16.5H5Q11 14 13.5 4Q16 22 0 30Q-16 22-13.5 4Z", HAIR),
        mirrored(shape("M0 10Q5 8 8 10.5Q12 12 14 6.5Q14 15 7 14Q2 13.5 0 12Z", HAIR), 0),
        shape("M-17-20Q-16-33 0-33T17-20Z", cloth),
        shape(crown, GOLD, stroke=GOLD_DARK, stroke_width=1, stroke_linejoin="round"),
        line("M-16-10Q0-14 16-10", cloth, 2.4), jewel(0, -23, 4, bright),
        mirrored(circle(21, -30, 2.2, GOLD_DARK) + circle(11, -16.5, 1.6, cloth), 0), circle(0, -40, 2.2, GOLD_DARK),
    ])


def queen(cloth, bright):
    return "".join([
        shape("M0-24C20-24 23-4 25 12S33 36 33 46H-33C-33 36-27 28-25 12S-20-24 0-24Z", bright, stroke=GOLD,
              stroke_width=2),
        shape("M0-19C22-19 18 14 19 32H-19C-18 14-22-19 0-19Z", HAIR), robe(cloth), pearls(42), pearls(60),
        jewel(0, 46, 3.2, bright), face("#C81E32"),
        mirrored(shape("M0-13Q4-5 14.5-2V-15H0Z", HAIR) + shape("M15 6L18.5 15H11.5Z", GOLD)
                 + circle(15, 16.5, 1.4, IVORY), 0),
        circle(0, -4.5, 1.4, RED), circle(3.8, 8.6, 1.8, "none", stroke=GOLD_DARK, stroke_width=0.8),
        shape("M-15-13L-17-25-9-21Q-7-29 0-35Q7-29 9-21L17-25 15-13Q0-19-15-13Z", GOLD, stroke=GOLD_DARK,
              stroke_width=1, stroke_linejoin="round"),
        jewel(0, -23, 3.2, cloth),
    ])


def jack(cloth, bright):
    return "".join([
        robe(cloth), line("M-22 32L20 59", GOLD_DARK, 6), line("M-22 32L20 59", GOLD, 4), jewel(0, 46, 3, bright),
        shape("M-15-8H15L16 12H-16Z", HAIR), face("#B4594A"),
        mirrored(line("M1 11Q5 10 8 11.5", HAIR, 1.3), 0),
        shape("M-15 0C-26-12-18-28 0-28S26-12 15 0Q10-9 0-11Q-10-9-15 0Z", bright, stroke=cloth, stroke_width=1),
        line("M-19-10Q-6-16 9-26M-16-19Q-8-22-2-27M19-10Q10-15 2-16M17-19Q12-21 7-21", GOLD_LIGHT, 1.1),
        shape("M0-18C-5-30 2-42 15-40C9-36 9-26 0-18Z", "#FFFFFF", stroke=GOLD_DARK, stroke_width=1),
        jewel(0, -16, 3.6, cloth),
    ])


def court(figure, cloth, bright):
    niche = "M32 133V84C32 72 40 70 42 60C45 44 58 44 63 32C68 44 81 44 84 60C86 70 94 72 94 84V133Z"
    return (shape(niche, "#F8DFA0", stroke=GOLD_DARK, stroke_width=1)
            + group(figure(cloth, bright), transform="translate(63 74.5) scale(.95)")
            + line("M32 133H94", GOLD_DARK, 1.6))


def picture(rank, outline, ink, highlight, cloth, bright):
    if rank in ("J", "Q", "K"):
        return court({"J": jack, "Q": queen, "K": king}[rank], cloth, bright)
    sheen = downward("ink", highlight, ink)
    if rank != "A":
        return sheen + pip(outline, 62, 100, 58, "url(#ink)")
    petals = around(61, 100, 16, shape("M61 66Q67 72 65 77H57Q55 72 61 66Z", GOLD, stroke=GOLD_DARK, stroke_width=0.6))
    return (sheen + petals + circle(61, 100, 26.5, "#FFF3D2", stroke=GOLD_DARK, stroke_width=1)
            + pip(outline, 61, 100, 39, "url(#ink)"))


def back():
    lattice = "".join(star(x + (6 if row % 2 else 0), 16 + row * 9, 4.6, 1.7, 4)
                      for row in range(13) for x in range(14, 87 - row % 2, 12))
    petal = "M50 40Q60 52 50 62Q40 52 50 40Z"
    return [
        stock(), downward("silk", "#A3214A", "#561038"),
        rect(5, 5, 90, 130, 6, "url(#silk)"), shape(lattice, GOLD, fill_opacity=0.4),
        rect(8, 8, 84, 124, 4, "none", stroke=GOLD, stroke_width=1.2),
        circle(50, 70, 32, "#561038", stroke=GOLD, stroke_width=1.2),
        group(around(50, 70, 8, shape(petal, GOLD_DARK)), transform="rotate(22.5 50 70)"),
        around(50, 70, 8, shape(petal, GOLD, stroke="#561038", stroke_width=1)),
        circle(50, 70, 11, "#8A1B44", stroke=GOLD_LIGHT, stroke_width=1.6), shape(star(50, 70, 8, 3, 4), GOLD_LIGHT),
    ]


def draw():
    for suit, (outline, ink, *colors) in enumerate(SUITS):
        for number, rank in enumerate(RANKS, start=1):
            save(f"cards/card_{13 * suit + number}", 100, 140, stock(), picture(rank, outline, ink, *colors),
                 index(rank, ink), pip(outline, 20, 60, 26, ink))
    save("cards/back", 100, 140, *back())
    halo = [rect(12 - grow, 12 - grow, 100 + 2 * grow, 140 + 2 * grow, 9 + grow, GOLD, fill_opacity=0.13)
            for grow in range(12, 4, -1)]
    save("cards/glow", 124, 164, *halo, rect(8, 8, 108, 148, 13, "#FFD75E"))
    save("cards/joker_mark", 48, 48,
         circle(24, 24, 22, "#56299A", stroke=GOLD, stroke_width=3),
         shape("M14 33C15 26 13 22 8 23C11 15 18 17 20 22C20 17 21 13 24 10C27 13 28 17 28 22C30 17 37 15 40 23"
               "C35 22 33 26 34 33Z", GOLD),
         line("M15 36H33", IVORY, 3), *(circle(x, y, 2.5, IVORY) for x, y in ((9, 25), (24, 10), (39, 25))))
