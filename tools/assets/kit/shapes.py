"""The theme's colours and the figures that the kit's pictures share."""

from art.svg import polar, polygon

GOLD, GOLD_LIGHT, GOLD_DARK, IVORY = "#F2C14E", "#FFE9A6", "#A9772A", "#FFF6E5"


def at(x, y, radius, degrees):
    dx, dy = polar(radius, degrees)
    return round(x + dx, 1), round(y + dy, 1)


def star(x, y, outer, inner, tips):
    return polygon(at(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips))
