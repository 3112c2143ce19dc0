"""Two loops of plucked strings over a tanpura, both in the five notes of raga Bhupali."""

from .synth import drone, glide, in_hall, knock, looped, mix, pluck

_SECONDS = 16
_STEP = 0.25

# One sign to a step. Lower-case notes lie an octave down, a tick marks the octave above.
_PITCHES = {"p": -5, "d": -3, "S": 0, "R": 2, "G": 4, "P": 7, "D": 9, "S'": 12, "R'": 14, "G'": 16}
_MENU_TUNE = """
    G  .  R  G  P  .  G  .   D  P  G  R  G  .  .  .
    G  .  P  D  S' .  D  .   S' R' S' D  P  .  .  .
    D  .  S' R' G' .  R' S'  D  .  S' D  P  .  G  .
    G  P  D  P  G  .  R  .   S  R  d  .  S  .  .  .
"""
_GAME_TUNE = """
    S  .  .  .  .  .  R  .   G  .  .  .  .  .  .  .
    P  .  .  G  .  .  R  .   G  .  .  .  .  .  .  .
    G  .  P  .  D  .  .  .   P  .  .  .  G  .  .  .
    R  .  .  .  S  .  d  .   p  .  .  .  d  .  .  .
"""


def _tanpura(level):
    strings = ((0, -17), (1, -12), (1.75, -12), (2.5, -24))
    return [
        (bar + at, level, drone(pitch)) for bar in range(0, _SECONDS, 4) for at, pitch in strings
    ]


def _melody(tune, ring):
    return [
        (step * _STEP, 1 if step % 4 == 0 else 0.72, pluck(_PITCHES[note], ring))
        for step, note in enumerate(tune.split())
        if note != "."
    ]


def _drums():
    bass, rim = glide(92, 124, 0.35), knock(587, 0.14)
    strokes = (
        (0, 0.55, bass),
        (2, 0.14, rim),
        (3, 0.3, bass),
        (4, 0.2, rim),
        (6, 0.14, rim),
        (7, 0.08, rim),
    )
    return [
        (bar + step * _STEP, level, drum)
        for bar in range(0, _SECONDS, 2)
        for step, level, drum in strokes
    ]


def _loop(events):
    return looped(in_hall(mix(*events)), _SECONDS)


def clips():
    """Each loop's name, its peak as a share of full scale, and its samples."""
    return (
        ("music_menu", 0.28, _loop(_tanpura(0.3) + _melody(_MENU_TUNE, 1.6) + _drums())),
        ("music_game", 0.18, _loop(_tanpura(0.34) + _melody(_GAME_TUNE, 2.6))),
    )
