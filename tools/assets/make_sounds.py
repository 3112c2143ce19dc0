#!/usr/bin/env python3
"""Synthesises assets/sounds/: 16-bit mono WAV files, the same on every run."""

import struct
import wave
from pathlib import Path

from sound import effects, music
from sound.synth import RATE

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"


def write(name, peak, samples):
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * gain) for s in samples)))


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for clip in effects.clips() + music.clips():
        write(*clip)


if __name__ == "__main__":
    main()
