"""The game's sound effects and music, synthesised from sines and noise."""
