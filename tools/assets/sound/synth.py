"""Instruments and mixing. A sound is a list of samples; pitches are semitones above middle D."""

import cmath
import functools
import math
import random

RATE = 22050
_TONIC_HZ = 293.66
_ECHOES = ((0.043, 0.3), (0.079, 0.24), (0.131, 0.18), (0.197, 0.13), (0.283, 0.09), (0.401, 0.05))


def _count(seconds):
    return round(seconds * RATE)


def hertz(pitch):
    return _TONIC_HZ * 2 ** (pitch / 12)


def _faded(sound, attack, release):
    """Starts and ends in silence, so that it cannot click."""
    rise, fall, last = _count(attack), _count(release), len(sound) - 1
    return [value * min(1, i / rise, (last - i) / fall) for i, value in enumerate(sound)]


def _ring(seconds, partials, attack=0.002):
    """Sums decaying sines, each given as (hertz, level, seconds to fall to 1/e)."""
    sound = [0.0] * _count(seconds)
    for frequency, level, decay in partials:
        if frequency > RATE * 0.42:
            continue
        step = cmath.exp(complex(-1 / decay, math.tau * frequency) / RATE)
        phasor = complex(level)
        for i in range(len(sound)):
            sound[i] += phasor.imag
            phasor *= step
    return _faded(sound, attack, seconds / 4)


@functools.cache
def pluck(pitch, seconds=1.6):
    """A hammered pair of strings, tuned a hair apart so that they shimmer."""
    return _ring(
        seconds,
        [
            (hertz(pitch) * n * course, level / n**1.45, seconds * 0.36 / n**0.6)
            for n in range(1, 10)
            for course, level in ((1, 0.6), (1.002, 0.3))
        ],
        0.003,
    )


@functools.cache
def drone(pitch):
    """A tanpura string: its brightness blooms after the pluck, as each overtone swells in turn."""
    partials = []
    for n in range(1, 15):
        frequency, level = hertz(pitch) * n, 0.7 / n**1.05
        partials += [(frequency, level, 1.9), (frequency, -level, 0.03 + 0.06 * n)]
    return _ring(5, partials, 0.02)


def bell(pitch, seconds=0.6):
    shape = ((1, 1, 0.3), (2, 0.28, 0.18), (3.01, 0.1, 0.1), (4.2, 0.05, 0.05))
    return _ring(seconds, [(hertz(pitch) * n, level, seconds * life) for n, level, life in shape])


def knock(frequency, seconds=0.08):
    shape = ((1, 1, 0.2), (2.4, 0.35, 0.1), (4.1, 0.12, 0.06))
    return _ring(
        seconds, [(frequency * n, level, seconds * life) for n, level, life in shape], 0.001
    )


def clink(frequency):
    """One clay chip on another."""
    shape = ((0.31, 0.4, 0.006), (1, 1, 0.009), (1.53, 0.6, 0.007), (2.2, 0.3, 0.004))
    return _ring(0.06, [(frequency * n, level, life) for n, level, life in shape], 0.0004)


def glide(start, end, seconds):
    """A sine that slides between two frequencies as it dies away."""
    count, phase, sound = _count(seconds), 0, []
    for i in range(count):
        phase += math.tau * start * (end / start) ** (i / count) / RATE
        sound.append(math.sin(phase) * math.exp(-3.5 * i / count))
    return _faded(sound, 0.005, seconds / 3)


def swish(start, end, seconds):
    """Paper on felt: noise through a band that slides between two frequencies."""
    noise = random.Random(start)
    count, low, band, soft, sound = _count(seconds), 0, 0, 0, []
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.8 * band)
        soft += 0.5 * (band - soft)
        sound.append(soft * math.sin(math.pi * (i / count) ** 0.7) ** 2)
    return sound


def mix(*events):
    """Lays out (start in seconds, level, sound) events."""
    track = [0.0] * max(_count(start) + len(sound) for start, _, sound in events)
    for start, level, sound in events:
        for i, value in enumerate(sound, _count(start)):
            track[i] += value * level
    return track


def in_hall(sound, wetness=0.6):
    return mix((0, 1, sound), *((delay, level * wetness, sound) for delay, level in _ECHOES))


def looped(sound, seconds):
    """Wraps whatever rings on past the end round to the start, so that the join is seamless."""
    count = _count(seconds)
    return [sum(sound[i::count]) for i in range(count)]
