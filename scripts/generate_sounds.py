#!/usr/bin/env python3
"""Writes the game's sound effects and music loop to resources/Sounds as 16-bit mono
WAV files. Only the standard library is used, and the noise is seeded, so every run
writes the same bytes.

    python3 scripts/generate_sounds.py
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "resources" / "Sounds"


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def low_pass(samples, cutoffs):
    """One-pole low-pass whose cutoff (Hz) may change per sample."""
    out, state = [], 0.0
    for sample, cutoff in zip(samples, cutoffs):
        alpha = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
        state += alpha * (sample - state)
        out.append(state)
    return out


def noise(count, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def throw(rng):
    """A whoosh: noise whose brightness and loudness swell and fade."""
    count = int(0.35 * RATE)
    phase = [i / count for i in range(count)]
    swell = [math.sin(math.pi * p) ** 2 for p in phase]
    filtered = low_pass(noise(count, rng), [300 + 2500 * s for s in swell])
    return [f * s for f, s in zip(filtered, swell)]


def explosion(rng):
    """A burst of darkening noise over a falling low thump."""
    count = int(1.0 * RATE)
    times = [i / RATE for i in range(count)]
    rumble = low_pass(noise(count, rng), [4000 * math.exp(-t * 5) + 150 for t in times])
    thump, phase = [], 0.0
    for t in times:
        phase += 2 * math.pi * (70 - 35 * t) / RATE
        thump.append(math.sin(phase))
    attack = [min(1.0, t / 0.005) for t in times]
    return [a * math.exp(-t * 3.5) * (r * 1.4 + 0.6 * th) for a, t, r, th in zip(attack, times, rumble, thump)]


def click(_rng):
    """A short, bright tick for buttons."""
    count = int(0.04 * RATE)
    return [math.sin(2 * math.pi * 1800 * i / RATE) * math.exp(-i / (0.006 * RATE)) for i in range(count)]


def purchase(_rng):
    """A bright two-note chime, as of coins paid over a counter."""
    count = int(0.45 * RATE)
    samples = [0.0] * count
    for start, frequency in ((0.0, 1318.5), (0.08, 1975.5)):
        first = int(start * RATE)
        for i in range(count - first):
            t = i / RATE
            tone = math.sin(2 * math.pi * frequency * t) + 0.4 * math.sin(2 * math.pi * 2.76 * frequency * t)
            samples[first + i] += min(1.0, t / 0.002) * math.exp(-t * 9) * tone
    return samples


def music_loop(_rng):
    """Two seconds at 120 beats per minute that loop without a seam: a bass note per
    beat and an arpeggio in eighths, every note over before the loop point."""
    count = int(2.0 * RATE)
    samples = [0.0] * count
    beat = RATE // 2

    def note(start, length, frequency, level):
        for i in range(length):
            if start + i >= count:
                break
            envelope = min(1.0, i / 200) * (1 - i / length) ** 2
            tone = math.sin(2 * math.pi * frequency * i / RATE)
            tone += 0.3 * math.sin(4 * math.pi * frequency * i / RATE)
            samples[start + i] += level * envelope * tone

    for index, root in enumerate([110.0, 110.0, 87.31, 98.0]):  # A2 A2 F2 G2
        note(index * beat, beat, root, 0.6)
    arpeggio = [440.0, 523.25, 659.25, 523.25, 349.23, 440.0, 392.0, 493.88]
    for index, frequency in enumerate(arpeggio):
        note(index * beat // 2, beat // 2, frequency, 0.25)
    return samples


def main():
    rng = random.Random(20240601)
    for name, make in [("Throw", throw), ("Explosion", explosion), ("Click", click), ("Purchase", purchase),
                       ("MusicLoop", music_loop)]:
        write(name, make(rng))


if __name__ == "__main__":
    main()
