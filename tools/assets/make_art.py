#!/usr/bin/env python3
"""Redraws every illustration under assets/. The same code always gives the same files."""

from pathlib import Path

from art import brand, crests, dealers, portraits, rewards, scenery, tables, tiles
from kit import cards, chips, icons, trimmings

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def main():
    illustrations = (brand, crests, dealers, portraits, rewards, scenery, tables, tiles)
    for family in (*illustrations, cards, chips, icons, trimmings):
        for name, text in family.pictures():
            target = ASSETS / f"{name}.svg"
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
