#!/usr/bin/env python3
"""Redraws the UI kit's pictures: assets/cards, assets/chips, assets/icons and assets/ui."""

import sys

sys.dont_write_bytecode = True

import cards
import chips
import icons
import ornaments

for pictures in (cards, chips, icons, ornaments):
    pictures.draw()
