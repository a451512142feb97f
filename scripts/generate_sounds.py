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


def midi(note):
    """The frequency (Hz) of a MIDI note number: 69 is A4 at 440 Hz."""
    return 440.0 * 2 ** ((note - 69) / 12)


def pluck(frequency, length, level, decay, harmonics):
    """A note that starts at once and dies away; harmonics are (multiple, weight) pairs."""
    out = []
    for i in range(length):
        t = i / RATE
        wave = sum(weight * math.sin(2 * math.pi * frequency * k * t) for k, weight in harmonics)
        out.append(level * min(1.0, t / 0.004) * math.exp(-t * decay) * wave)
    return out


def pad(frequency, length, level):
    """A held note that swells in and, after `length` samples, fades out over half a second."""
    attack, release = 0.25 * RATE, 0.5 * RATE
    out = []
    for i in range(int(length + release)):
        t = i / RATE
        envelope = min(1.0, i / attack) * min(1.0, (length + release - i) / release)
        wave = math.sin(2 * math.pi * frequency * t) + 0.25 * math.sin(4 * math.pi * frequency * t)
        out.append(level * envelope * wave)
    return out


def kick():
    """A short thump whose pitch drops from 140 to 50 Hz."""
    out, phase = [], 0.0
    for i in range(int(0.18 * RATE)):
        t = i / RATE
        phase += 2 * math.pi * (50 + 90 * math.exp(-t * 30)) / RATE
        out.append(0.7 * math.exp(-t * 22) * math.sin(phase))
    return out


def hi_hat(rng):
    """A tick of noise with its lows taken out."""
    hiss = noise(int(0.05 * RATE), rng)
    dull = low_pass(hiss, [3000] * len(hiss))
    return [0.12 * math.exp(-i / (0.012 * RATE)) * (h - d) for i, (h, d) in enumerate(zip(hiss, dull))]


# Four bars of a chord each (bass root, pad notes): C, Am, F, G.
CHORDS = [(48, [60, 64, 67]), (45, [57, 60, 64]), (41, [57, 60, 65]), (43, [55, 59, 62])]
BASS_EIGHTHS = (0, 3, 4, 6)
# (beat, length in beats, MIDI note)
MELODY = [(0, 1, 76), (1, 0.5, 79), (1.5, 0.5, 81), (2, 1, 79), (3, 0.5, 76), (3.5, 0.5, 74),
          (4, 1, 72), (5, 0.5, 76), (5.5, 0.5, 74), (6, 1.5, 72), (7.5, 0.5, 69),
          (8, 0.5, 72), (8.5, 0.5, 74), (9, 1, 76), (10, 1, 79), (11, 1, 81),
          (12, 1.5, 79), (13.5, 0.5, 76), (14, 1, 74), (15, 0.5, 71), (15.5, 0.5, 74)]


def music_loop(rng):
    """Eight seconds at 120 beats per minute: a soft pad that never stops, a plucked bass,
    kick and hi-hat, and a bell melody. Every note is written round the end of the buffer,
    so the tails of the last bar sound under the first and the loop has no seam."""
    beat = RATE // 2
    samples = [0.0] * (16 * beat)

    def add(start, voice):
        for i, value in enumerate(voice):
            samples[(start + i) % len(samples)] += value

    for bar, (root, notes) in enumerate(CHORDS):
        for note in notes:
            add(bar * 4 * beat, pad(midi(note), 4 * beat, 0.10))
        for eighth in BASS_EIGHTHS:
            add(bar * 4 * beat + eighth * beat // 2, pluck(midi(root), beat, 0.45, 9, [(1, 1.0), (2, 0.5), (3, 0.2)]))
    for index in range(0, 16, 2):
        add(index * beat, kick())
    for index in range(16):
        add(index * beat + beat // 2, hi_hat(rng))
    for start, length, note in MELODY:
        add(int(start * beat), pluck(midi(note), int((length + 0.5) * beat), 0.22, 4.5 / length,
                                     [(1, 1.0), (2, 0.3), (4, 0.1)]))
    return samples


def main():
    rng = random.Random(20240601)
    for name, make in [("Throw", throw), ("Explosion", explosion), ("Click", click), ("Purchase", purchase),
                       ("MusicLoop", music_loop)]:
        write(name, make(rng))


if __name__ == "__main__":
    main()
