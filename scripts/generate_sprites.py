#!/usr/bin/env python3
"""Draws the placeholder sprites under resources/Sprites: a bomb, a character, a
background tile that repeats seamlessly and the parallax layers (clouds, mountains,
hills), which repeat seamlessly from left to right. Pure Python, no image library needed."""

import math
import struct
import sys
import zlib
from pathlib import Path


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), y counted from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def coverage(distance):
    """Anti-aliased edge: 1 inside, 0 outside, a one-pixel ramp between."""
    return max(0.0, min(1.0, 0.5 - distance))


def bomb(x, y):
    cx, cy, radius = 64.0, 72.0, 50.0
    px, py = x + 0.5, y + 0.5
    body = coverage(math.hypot(px - cx, py - cy) - radius)
    # The fuse cap on top and a highlight on the upper left.
    cap = coverage(max(abs(px - cx) - 10, abs(py - 18) - 6))
    shine = coverage(math.hypot(px - (cx - 18), py - (cy - 18)) - 9)
    alpha = max(body, cap)
    if alpha == 0:
        return (0, 0, 0, 0)
    if cap > body:
        return (150, 110, 60, round(255 * alpha))
    shade = 40 + round(60 * shine)
    return (shade, shade, shade + 10, round(255 * alpha))


def character(x, y):
    px, py = x + 0.5, y + 0.5
    box = coverage(max(abs(px - 48) - 40, abs(py - 64) - 56) - 0.0)
    if box == 0:
        return (0, 0, 0, 0)
    eye = max(coverage(math.hypot(px - 32, py - 44) - 8), coverage(math.hypot(px - 64, py - 44) - 8))
    pupil = max(coverage(math.hypot(px - 34, py - 46) - 3.5), coverage(math.hypot(px - 66, py - 46) - 3.5))
    base = (70, 150, 230)
    colour = [round(c * (1 - eye) + 255 * eye) for c in base]
    colour = [round(c * (1 - pupil) + 20 * pupil) for c in colour]
    return (*colour, round(255 * box))


def background(x, y):
    # Diagonal bands whose period divides the tile, so the tile wraps without seams.
    size = 256
    band = (x + y) % (size // 4)
    light = 0.5 + 0.5 * math.cos(2 * math.pi * band / (size // 4))
    sky = (110, 170, 220)
    return (*[round(c * (0.85 + 0.15 * light)) for c in sky], 255)


LAYER_WIDTH, LAYER_HEIGHT = 512, 256


def ridge(x, base, waves):
    """Height in pixels from the bottom of a skyline that repeats every LAYER_WIDTH
    pixels: every wave has a whole number of periods across the layer."""
    phase = 2 * math.pi * x / LAYER_WIDTH
    return base + sum(amplitude * math.sin(periods * phase + shift) for periods, amplitude, shift in waves)


def skyline(colour, base, waves, shade):
    def pixel(x, y):
        px, py = x + 0.5, LAYER_HEIGHT - (y + 0.5)
        alpha = coverage(py - ridge(px, base, waves))
        if alpha == 0:
            return (0, 0, 0, 0)
        # Darker towards the bottom, so the layers in front stand apart.
        depth = 1 - shade * (1 - py / LAYER_HEIGHT)
        return (*[round(c * depth) for c in colour], round(255 * alpha))

    return pixel


mountains = skyline((92, 104, 160), 150, [(2, 40, 0.3), (5, 18, 1.7), (11, 7, 0.9)], 0.35)
hills = skyline((70, 140, 90), 80, [(3, 22, 2.1), (7, 9, 0.4), (13, 4, 2.8)], 0.45)


def clouds(x, y):
    px, py = x + 0.5, y + 0.5
    puffs = [(60, 70, 34), (100, 60, 44), (140, 74, 30), (300, 120, 28), (336, 108, 38), (372, 122, 26), (450, 50, 24)]
    alpha = 0.0
    for cx, cy, radius in puffs:
        # Each puff is drawn at its place and one layer width to either side, so puffs
        # that cross an edge continue on the other.
        for wrap in (-LAYER_WIDTH, 0, LAYER_WIDTH):
            alpha = max(alpha, coverage(math.hypot(px - cx - wrap, py - cy) - radius))
    return (250, 250, 255, round(230 * alpha))


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "Sprites"
    folder.mkdir(parents=True, exist_ok=True)
    write_png(folder / "Bomb.png", 128, 128, bomb)
    write_png(folder / "Character.png", 96, 128, character)
    write_png(folder / "Background.png", 256, 256, background)
    write_png(folder / "ParallaxClouds.png", LAYER_WIDTH, LAYER_HEIGHT, clouds)
    write_png(folder / "ParallaxMountains.png", LAYER_WIDTH, LAYER_HEIGHT, mountains)
    write_png(folder / "ParallaxHills.png", LAYER_WIDTH, LAYER_HEIGHT, hills)


if __name__ == "__main__":
    main()
