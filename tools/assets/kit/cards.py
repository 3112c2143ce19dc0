"""The 52 faces, the back and the marks laid over a card, on a 100x140 grid.

A face carries one large index and one large picture, so that it reads in a fan and at a thumbnail's size.
"""

from art.svg import around, circle, document, group, line, linear, pair, path, place, rect, text
from kit.shapes import GOLD, GOLD_DARK, GOLD_LIGHT, IVORY, star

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
    return place(path(outline, fill), x, y, size / 100)


def stock():
    return rect(0.6, 0.6, 98.8, 138.8, linear("#FFFDF7", "#F6E9CF"), 9, "#8C7658", 1.2)


def index(rank, ink):
    squeeze = {"10": 0.72, "Q": 0.88}.get(rank, 1)
    middle = 23 if rank == "10" else 21
    return group(text(rank, 0, 0, 42, ink), transform=f"translate({middle} 38) scale({squeeze} 1)")


# The court figures are drawn round x = 0, with the eyes at y = 0 and the hem at y = 62.

def robe(color):
    return "".join([
        path("M-33 62V46C-33 32-20 28-8 24H8C20 28 33 32 33 46V62Z", color),
        path("M-9 24H9L5 62H-5Z", IVORY),
        pair(line("M9 25L5 61", GOLD, 3) + line("M21 31Q25 46 22 61", GOLD, 1)
                 + "".join(path(star(15, y, 2.6, 1, 4), GOLD_LIGHT) for y in (40, 48, 56))),
        path("M-6 12H6V25Q0 32-6 25Z", SKIN_SHADE),
    ])


def face(lips):
    eye = (path("M2.8 1Q6.5-2.6 10.4 .4Q6.5 3.4 2.8 1Z", "#FFFFFF", HAIR, 0.8)
           + circle(6.4, 0.5, 1.6, HAIR) + line("M3-3.4Q7-5.8 11-3.2", HAIR, 1.2))
    return "".join([
        pair(circle(13.5, 3, 2.8, SKIN_SHADE)),
        path("M-13.5-12H13.5V3C13.5 13 6 20 0 20S-13.5 13-13.5 3Z", SKIN),
        pair(eye, 0), line("M-2 8Q0 9.6 2 8", "#A96C42", 1),
        path("M-4 13.2Q0 11.4 4 13.2Q0 17.2-4 13.2Z", lips),
    ])


def pearls(depth):
    return line(f"M-11 27Q0 {depth} 11 27", GOLD_DARK, 3.4) + line(f"M-11 27Q0 {depth} 11 27", GOLD_LIGHT, 2)


def jewel(x, y, radius, color):
    return circle(x, y, radius, color, GOLD_LIGHT, 1.2)


def king(cloth, bright):
    crown = "M-16-7L-21-29-11-21-7-30 0-39 7-30 11-21 21-29 16-7Q0-11-16-7Z"
    return "".join([
        robe(cloth), pearls(58), jewel(0, 45, 3.6, bright),
        path("M-15-10H15Q21 8 17 20H-17Q-21 8-15-10Z", HAIR), face("#A5473E"),
        path("M-13.5 4Q-11 14-5 16.5H5Q11 14 13.5 4Q16 22 0 30Q-16 22-13.5 4Z", HAIR),
        pair(path("M0 10Q5 8 8 10.5Q12 12 14 6.5Q14 15 7 14Q2 13.5 0 12Z", HAIR)),
        path("M-17-20Q-16-33 0-33T17-20Z", cloth),
        path(crown, GOLD, GOLD_DARK, 1),
        line("M-16-10Q0-14 16-10", cloth, 2.4), jewel(0, -23, 4, bright),
        pair(circle(21, -30, 2.2, GOLD_DARK) + circle(11, -16.5, 1.6, cloth)), circle(0, -40, 2.2, GOLD_DARK),
    ])


def queen(cloth, bright):
    return "".join([
        path("M0-24C20-24 23-4 25 12S33 36 33 46H-33C-33 36-27 28-25 12S-20-24 0-24Z", bright, GOLD, 2),
        path("M0-19C22-19 18 14 19 32H-19C-18 14-22-19 0-19Z", HAIR), robe(cloth), pearls(42), pearls(60),
        jewel(0, 46, 3.2, bright), face("#C81E32"),
        pair(path("M0-13Q4-5 14.5-2V-15H0Z", HAIR) + path("M15 6L18.5 15H11.5Z", GOLD)
                 + circle(15, 16.5, 1.4, IVORY)),
        circle(0, -4.5, 1.4, RED), circle(3.8, 8.6, 1.8, "none", GOLD_DARK, 0.8),
        path("M-15-13L-17-25-9-21Q-7-29 0-35Q7-29 9-21L17-25 15-13Q0-19-15-13Z", GOLD, GOLD_DARK, 1),
        jewel(0, -23, 3.2, cloth),
    ])


def jack(cloth, bright):
    return "".join([
        robe(cloth), line("M-22 32L20 59", GOLD_DARK, 6), line("M-22 32L20 59", GOLD, 4), jewel(0, 46, 3, bright),
        path("M-15-8H15L16 12H-16Z", HAIR), face("#B4594A"),
        pair(line("M1 11Q5 10 8 11.5", HAIR, 1.3)),
        path("M-15 0C-26-12-18-28 0-28S26-12 15 0Q10-9 0-11Q-10-9-15 0Z", bright, cloth, 1),
        line("M-19-10Q-6-16 9-26M-16-19Q-8-22-2-27M19-10Q10-15 2-16M17-19Q12-21 7-21", GOLD_LIGHT, 1.1),
        path("M0-18C-5-30 2-42 15-40C9-36 9-26 0-18Z", "#FFFFFF", GOLD_DARK, 1),
        jewel(0, -16, 3.6, cloth),
    ])


def court(figure, cloth, bright):
    niche = "M32 133V84C32 72 40 70 42 60C45 44 58 44 63 32C68 44 81 44 84 60C86 70 94 72 94 84V133Z"
    return (path(niche, "#F8DFA0", GOLD_DARK, 1)
            + place(figure(cloth, bright), 63, 74.5, 0.95)
            + line("M32 133H94", GOLD_DARK, 1.6))


def picture(rank, outline, ink, highlight, cloth, bright):
    if rank in ("J", "Q", "K"):
        return court({"J": jack, "Q": queen, "K": king}[rank], cloth, bright)
    sheen = linear(highlight, ink)
    if rank != "A":
        return pip(outline, 62, 100, 58, sheen)
    petals = around(path("M0-34Q6-28 4-23H-4Q-6-28 0-34Z", GOLD, GOLD_DARK, 0.6), 16)
    return place(petals + circle(0, 0, 26.5, "#FFF3D2", GOLD_DARK, 1) + pip(outline, 0, 0, 39, sheen), 61, 100)


def back():
    wine = "#561038"
    lattice = "".join(star(x + (6 if row % 2 else 0), 16 + row * 9, 4.6, 1.7, 4)
                      for row in range(13) for x in range(14, 87 - row % 2, 12))
    petal = "M0-30Q10-18 0-8Q-10-18 0-30Z"
    lotus = "".join([
        circle(0, 0, 32, wine, GOLD, 1.2),
        around(path(petal, GOLD_DARK), 8, start=22.5), around(path(petal, GOLD, wine, 1), 8),
        circle(0, 0, 11, "#8A1B44", GOLD_LIGHT, 1.6), path(star(0, 0, 8, 3, 4), GOLD_LIGHT),
    ])
    return "".join([
        stock(), rect(5, 5, 90, 130, linear("#A3214A", wine), 6), path(lattice, GOLD, opacity=0.4),
        rect(8, 8, 84, 124, "none", 4, GOLD, 1.2), place(lotus, 50, 70),
    ])


def glow():
    halo = "".join(rect(12 - grow, 12 - grow, 100 + 2 * grow, 140 + 2 * grow, GOLD, 9 + grow, opacity=0.13)
                   for grow in range(12, 4, -1))
    return halo + rect(8, 8, 108, 148, "#FFD75E", 13)


def joker_mark():
    return "".join([
        circle(24, 24, 22, "#56299A", GOLD, 3),
        path("M14 33C15 26 13 22 8 23C11 15 18 17 20 22C20 17 21 13 24 10C27 13 28 17 28 22C30 17 37 15 40 23"
             "C35 22 33 26 34 33Z", GOLD),
        line("M15 36H33", IVORY, 3), *(circle(x, y, 2.5, IVORY) for x, y in ((9, 25), (24, 10), (39, 25))),
    ])


def joker():
    violet = "#56299A"
    rays = around(path("M0-42L4-30H-4Z", GOLD, GOLD_DARK, 0.6), 16)
    return "".join([
        stock(), rect(6, 6, 88, 128, linear("#8350C9", violet), 5),
        path(star(20, 22, 11, 4.4, 4) + star(80, 118, 11, 4.4, 4), GOLD_LIGHT),
        place(rays, 50, 70), place(joker_mark(), 14, 34, 1.5),
    ])


def card(drawing):
    """With a clear margin, without which the software renderer leaves the edges of a tilted card jagged."""
    return document(104, 144, place(drawing, 2, 2))


def pictures():
    for suit, (outline, ink, *colors) in enumerate(SUITS):
        for number, rank in enumerate(RANKS, start=1):
            corner = index(rank, ink) + pip(outline, 20, 60, 26, ink)
            drawing = stock() + picture(rank, outline, ink, *colors) + corner
            yield f"cards/card_{13 * suit + number}", card(drawing)
    yield "cards/back", card(back())
    yield "cards/glow", document(124, 164, glow())
    yield "cards/joker", card(joker())
    yield "cards/joker_mark", document(48, 48, joker_mark())
