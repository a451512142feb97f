#!/usr/bin/env python3
"""Draws the sprites under resources/Sprites: the game's art (Game/, Icons/, UI/), the
parallax layers (clouds, mountains, hills), which repeat seamlessly from left to right,
the placeholder bomb, character and background tile, and the browser build's app icons
(web/icons/). Pure Python, no image library needed.

Usage: scripts/generate_sprites.py [SPRITES_FOLDER [ICONS_FOLDER]]"""

import json
import math
import random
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


# ---------------------------------------------------------------------------------------
# The game's art: the thrower, the walking characters, the bomb, the blast, the ground,
# the sky, the skill icons and the shop's card. Each picture is painted from shapes
# given as signed distances (negative inside), with an anti-aliased edge and, for the
# cartoon look, a dark outline drawn under the fill.

INK = (34, 28, 48)


class Picture:
    """RGBA pixels, y counted from the bottom; shapes are painted over one another."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def paint(self, distance, bounds, colour, alpha=1.0, grow=0.0):
        """Covers the shape `distance(px, py)` (grown by `grow` pixels), which lies inside
        `bounds` (x0, y0, x1, y1), with `colour`: an (r, g, b) or a function of (px, py)."""
        x0, y0, x1, y1 = bounds
        x0, y0 = max(0, int(x0 - grow - 2)), max(0, int(y0 - grow - 2))
        x1, y1 = min(self.width, int(x1 + grow + 2)), min(self.height, int(y1 + grow + 2))
        for y in range(y0, y1):
            py = y + 0.5
            row = y * self.width
            for x in range(x0, x1):
                px = x + 0.5
                cover = coverage(distance(px, py) - grow) * alpha
                if cover <= 0:
                    continue
                rgb = colour(px, py) if callable(colour) else colour
                pixel = self.pixels[row + x]
                keep = 1 - cover
                for i in range(3):
                    pixel[i] = rgb[i] * cover + pixel[i] * keep
                pixel[3] = cover + pixel[3] * keep

    def shape(self, distance, bounds, colour, outline=0.0, alpha=1.0):
        if outline > 0:
            self.paint(distance, bounds, INK, alpha, grow=outline)
        self.paint(distance, bounds, colour, alpha)

    def save(self, path):
        def pixel(x, y):
            r, g, b, a = self.pixels[(self.height - 1 - y) * self.width + x]
            if a <= 0:
                return (0, 0, 0, 0)
            # Colours are kept premultiplied while painting.
            return tuple(max(0, min(255, round(c / a))) for c in (r, g, b)) + (round(255 * a),)

        path.parent.mkdir(parents=True, exist_ok=True)
        write_png(path, self.width, self.height, pixel)


def circle(cx, cy, r):
    return (lambda px, py: math.hypot(px - cx, py - cy) - r), (cx - r, cy - r, cx + r, cy + r)


def ellipse(cx, cy, rx, ry):
    def distance(px, py):
        return (math.hypot((px - cx) / rx, (py - cy) / ry) - 1) * min(rx, ry)

    return distance, (cx - rx, cy - ry, cx + rx, cy + ry)


def rounded_box(cx, cy, hw, hh, r):
    def distance(px, py):
        qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

    return distance, (cx - hw, cy - hh, cx + hw, cy + hh)


def capsule(ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy or 1e-9

    def distance(px, py):
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
        return math.hypot(px - ax - t * dx, py - ay - t * dy) - r

    return distance, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r)


def polygon(points):
    """A convex polygon, its corners in either turning order."""
    area = sum(ax * by - bx * ay for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]))
    if area < 0:
        points = points[::-1]
    edges = []
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        length = math.hypot(bx - ax, by - ay)
        edges.append((ax, ay, (by - ay) / length, -(bx - ax) / length))

    def distance(px, py):
        return max((px - ax) * nx + (py - ay) * ny for ax, ay, nx, ny in edges)

    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return distance, (min(xs), min(ys), max(xs), max(ys))


def ring(cx, cy, r, width):
    return (lambda px, py: abs(math.hypot(px - cx, py - cy) - r) - width / 2), (cx - r - width, cy - r - width,
                                                                             cx + r + width, cy + r + width)


def arc(cx, cy, r, width, start, end):
    """Part of a ring from angle `start` to `end` (degrees, counter-clockwise), with round ends."""
    a0, a1 = math.radians(start), math.radians(end)
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]

    def distance(px, py):
        angle = math.atan2(py - cy, px - cx) % (2 * math.pi)
        if (angle - a0) % (2 * math.pi) <= (a1 - a0) % (2 * math.pi):
            return abs(math.hypot(px - cx, py - cy) - r) - width / 2
        return min(math.hypot(px - ex, py - ey) for ex, ey in ends) - width / 2

    return distance, (cx - r - width, cy - r - width, cx + r + width, cy + r + width)


def union(*shapes):
    def distance(px, py):
        return min(d(px, py) for d, _ in shapes)

    boxes = [b for _, b in shapes]
    return distance, (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
                      max(b[3] for b in boxes))


def vertical_gradient(bottom, top, y0, y1):
    def colour(_px, py):
        t = max(0.0, min(1.0, (py - y0) / (y1 - y0)))
        return tuple(b + (u - b) * t for b, u in zip(bottom, top))

    return colour


def lit(base, cx, cy, r):
    """Lighter towards the upper left of a round body, darker to the lower right."""

    def colour(px, py):
        t = ((px - cx) * -0.6 + (py - cy) * 0.8) / r
        light = 1 + 0.28 * max(-1.0, min(1.0, t))
        return tuple(min(255, c * light) for c in base)

    return colour


def draw_bomb_body(pic, cx, cy, r, outline):
    """A round bomb with its fuse cap to the left (the back, in flight)."""
    pic.shape(*rounded_box(cx - r * 0.95, cy, r * 0.28, r * 0.3, r * 0.08), (120, 110, 130), outline=outline)
    pic.shape(*circle(cx, cy, r), lit((52, 56, 82), cx, cy, r), outline=outline)
    pic.paint(*circle(cx - r * 0.35, cy + r * 0.38, r * 0.22), (190, 200, 235), alpha=0.8)


def draw_fuse(pic, cx, cy, r):
    fx, fy = cx - r * 1.2, cy
    pic.shape(*capsule(fx, fy, fx - r * 0.35, fy + r * 0.35, r * 0.08), (200, 160, 90), outline=1.5)
    sx, sy = fx - r * 0.42, fy + r * 0.42
    pic.paint(*circle(sx, sy, r * 0.3), (255, 160, 40), alpha=0.6)
    for angle in range(0, 360, 45):
        a = math.radians(angle)
        pic.paint(*capsule(sx, sy, sx + r * 0.32 * math.cos(a), sy + r * 0.32 * math.sin(a), r * 0.05), (255, 240, 140))
    pic.paint(*circle(sx, sy, r * 0.12), (255, 255, 230))


def game_bomb():
    # The body sits at the centre, where the sprite is placed and turned about.
    pic = Picture(112, 80)
    draw_bomb_body(pic, 56, 40, 26, 2.5)
    draw_fuse(pic, 56, 40, 26)
    return pic


def balance_icon():
    pic = Picture(96, 96)
    cx, cy, r = 52, 40, 30
    # Upright, the fuse on top.
    pic.shape(*rounded_box(cx, cy + r * 0.95, r * 0.3, r * 0.28, r * 0.08), (120, 110, 130), outline=3)
    pic.shape(*circle(cx, cy, r), lit((52, 56, 82), cx, cy, r), outline=3)
    pic.paint(*circle(cx - r * 0.35, cy + r * 0.38, r * 0.22), (190, 200, 235), alpha=0.8)
    fx, fy = cx, cy + r * 1.2
    pic.shape(*capsule(fx, fy, fx - 10, fy + 10, 2.5), (200, 160, 90), outline=1.5)
    sx, sy = fx - 13, fy + 13
    pic.paint(*circle(sx, sy, 9), (255, 160, 40), alpha=0.6)
    for angle in range(0, 360, 45):
        a = math.radians(angle)
        pic.paint(*capsule(sx, sy, sx + 10 * math.cos(a), sy + 10 * math.sin(a), 1.6), (255, 240, 140))
    pic.paint(*circle(sx, sy, 4), (255, 255, 230))
    return pic


def thrower():
    """Varnokel, facing right, one hand raised to hold the next bomb."""
    pic = Picture(150, 190)
    skin, jacket, trousers, helmet = (246, 200, 160), (214, 72, 52), (52, 70, 120), (250, 196, 48)
    pic.shape(*capsule(58, 44, 52, 12, 11), trousers, outline=3)
    pic.shape(*capsule(84, 44, 92, 12, 11), trousers, outline=3)
    pic.shape(*rounded_box(48, 9, 15, 7, 6), (60, 45, 40), outline=3)
    pic.shape(*rounded_box(96, 9, 15, 7, 6), (60, 45, 40), outline=3)
    pic.shape(*capsule(56, 92, 40, 60, 10), jacket, outline=3)
    pic.shape(*rounded_box(71, 76, 30, 36, 16), lit(jacket, 71, 76, 36), outline=3)
    pic.shape(*rounded_box(71, 50, 30, 6, 3), (70, 50, 40))
    pic.shape(*rounded_box(71, 50, 6, 6, 2), (230, 190, 80))
    pic.shape(*circle(40, 58, 9), skin, outline=3)
    pic.shape(*capsule(88, 100, 112, 140, 10), jacket, outline=3)
    pic.shape(*circle(114, 144, 10), skin, outline=3)
    pic.shape(*circle(72, 132, 28), lit(skin, 72, 132, 28), outline=3)
    pic.shape(*circle(66, 128, 9), (255, 255, 255), outline=2)
    pic.shape(*circle(88, 128, 9), (255, 255, 255), outline=2)
    pic.paint(*circle(70, 127, 4.5), INK)
    pic.paint(*circle(92, 127, 4.5), INK)
    pic.shape(*arc(82, 116, 7, 3, 200, 340), INK)
    pic.shape(*ellipse(94, 122, 5, 4), (240, 150, 130))
    dome = lambda px, py: max(math.hypot(px - 72, py - 142) - 30, 142 - py)
    pic.shape(dome, (40, 138, 104, 174), lit(helmet, 72, 150, 30), outline=3)
    pic.shape(*rounded_box(74, 143, 36, 4, 3), helmet, outline=3)
    pic.shape(*circle(72, 160, 8), (255, 250, 210), outline=2.5)
    return pic


def walker(step, dazed=False):
    """A Zorbel walking left, in one of two steps; its body bobs between them. A dazed
    one (the moment it is hit) has its eye crossed out and its mouth open in an "O"."""
    pic = Picture(120, 124)
    body, belly, feet = (120, 200, 90), (190, 235, 150), (70, 130, 60)
    bob = 0 if step == 0 else 4
    swing = 12 if step == 0 else -4
    pic.shape(*capsule(50, 40 + bob, 50 - swing, 12, 8), feet, outline=3)
    pic.shape(*capsule(72, 40 + bob, 72 + swing, 12, 8), feet, outline=3)
    pic.shape(*ellipse(40 - swing, 10, 12, 6), feet, outline=3)
    pic.shape(*ellipse(68 + swing, 10, 12, 6), feet, outline=3)
    pic.shape(*capsule(36, 76 + bob, 66, 100 + bob, 6), body, outline=3)
    pic.shape(*capsule(84, 76 + bob, 100, 96 + bob, 6), body, outline=3)
    pic.shape(*ellipse(60, 62 + bob, 40, 40), lit(body, 60, 62 + bob, 40), outline=3)
    pic.paint(*ellipse(58, 50 + bob, 24, 20), belly)
    pic.shape(*circle(44, 76 + bob, 17), (255, 255, 255), outline=2.5)
    if dazed:
        for dx in (-1, 1):
            pic.paint(*capsule(44 - 8, 76 + bob - 8 * dx, 44 + 8, 76 + bob + 8 * dx, 3), INK)
        pic.shape(*ellipse(40, 50 + bob, 8, 9), (110, 30, 50), outline=2)
    else:
        pic.paint(*circle(38, 75 + bob, 8), (200, 40, 70))
        pic.paint(*circle(37, 75 + bob, 4), INK)
        pic.paint(*circle(41, 80 + bob, 2.5), (255, 255, 255))
        mouth = lambda px, py: max(math.hypot(px - 40, py - (56 + bob)) - 12, py - (56 + bob))
        pic.shape(mouth, (28, 44 + bob, 52, 56 + bob), (110, 30, 50), outline=2)
        pic.paint(*polygon([(33, 56 + bob), (39, 56 + bob), (36, 50 + bob)]), (255, 255, 255))
        pic.paint(*polygon([(42, 56 + bob), (48, 56 + bob), (45, 50 + bob)]), (255, 255, 255))
    pic.shape(*capsule(56, 98 + bob, 48, 114 + bob, 5), (240, 170, 60), outline=2.5)
    pic.shape(*capsule(74, 98 + bob, 82, 114 + bob, 5), (240, 170, 60), outline=2.5)
    return pic


def poof():
    """The puff of dust a Zorbel leaves when it is hit: a ring of round clouds with a few
    sparks between them, radius 0.8 at 100 pixels a unit."""
    size = 160
    pic = Picture(size, size)
    c = size / 2
    puffs = []
    for i in range(8):
        a = math.radians(i * 45 + 10)
        puffs.append(circle(c + 52 * math.cos(a), c + 52 * math.sin(a), 18 + 5 * (i % 3)))
    pic.shape(*union(*puffs), lit((236, 236, 244), c, c, 70), outline=2.5)
    for i in range(4):
        a = math.radians(i * 90 + 55)
        x, y = c + 40 * math.cos(a), c + 40 * math.sin(a)
        for turn in (0, 90):
            b = math.radians(turn + 45)
            pic.paint(*capsule(x - 7 * math.cos(b), y - 7 * math.sin(b), x + 7 * math.cos(b), y + 7 * math.sin(b), 2),
                      (255, 226, 120))
    return pic


def blast():
    """A star-shaped burst whose points reach the picture's edge: radius 1 at 100 pixels a unit."""
    size = 200
    pic = Picture(size, size)
    c = size / 2

    def star(points, inner, outer, turn):
        def distance(px, py):
            angle = math.atan2(py - c, px - c) + turn
            reach = inner + (outer - inner) * (0.5 + 0.5 * math.cos(points * angle)) ** 2
            return math.hypot(px - c, py - c) - reach

        return distance, (0, 0, size, size)

    def glow(inner, outer, hot, cool):
        def colour(px, py):
            t = max(0.0, min(1.0, (math.hypot(px - c, py - c) - inner) / (outer - inner)))
            return tuple(h + (k - h) * t for h, k in zip(hot, cool))

        return colour

    pic.paint(*star(9, 80, 99, 0.0), glow(30, 99, (255, 120, 40), (200, 40, 30)), alpha=0.9)
    pic.paint(*star(7, 62, 82, 0.4), glow(20, 82, (255, 200, 60), (255, 110, 30)))
    pic.paint(*star(11, 38, 54, 0.2), glow(0, 54, (255, 255, 230), (255, 220, 90)))
    return pic


TILE = 256


def periodic(x, waves):
    phase = 2 * math.pi * x / TILE
    return sum(amplitude * math.sin(periods * phase + shift) for periods, amplitude, shift in waves)


def grass():
    """The top of the field, repeating from left to right: blades over the soil's edge."""
    pic = Picture(TILE, 64)
    edge = lambda px, py: py - (30 + periodic(px, [(4, 3, 0.5), (9, 2, 1.1), (23, 1.2, 2.0)]))
    pic.paint(edge, (0, 0, TILE, 64), vertical_gradient((70, 150, 60), (120, 200, 80), 0, 36))
    for i in range(40):
        x = (i * 6.4 + 3 * math.sin(i * 1.7)) % TILE
        height = 12 + 8 * (0.5 + 0.5 * math.sin(i * 2.3))
        lean = 4 * math.sin(i * 0.9)
        for wrap in (-TILE, 0, TILE):
            pic.paint(*capsule(x + wrap, 26, x + wrap + lean, 26 + height, 2.2), (110, 190, 70))
    return pic


def soil():
    """The field below its grass, repeating both ways: earth with pebbles."""
    pic = Picture(TILE, TILE)
    earth = lambda px, py: (150 + 10 * math.sin(2 * math.pi * px / 128) * math.sin(2 * math.pi * py / 64),
                            108 + 8 * math.sin(2 * math.pi * (px + py) / 128), 72)
    pic.paint(lambda px, py: -1.0, (0, 0, TILE, TILE), earth)
    scatter = random.Random(7)
    for _ in range(30):
        x, y, r = scatter.uniform(0, TILE), scatter.uniform(0, TILE), scatter.uniform(2.5, 6)
        shade = scatter.choice([(120, 84, 56), (176, 136, 96), (110, 96, 80)])
        for wx in (-TILE, 0, TILE):
            for wy in (-TILE, 0, TILE):
                pic.paint(*ellipse(x + wx, y + wy, r * 1.4, r), shade, alpha=0.8)
    return pic


def sky():
    pic = Picture(4, 256)
    pic.paint(lambda px, py: -1.0, (0, 0, 4, 256), vertical_gradient((190, 226, 246), (84, 150, 222), 0, 256))
    return pic


def badge(pic, colour):
    pic.shape(*circle(64, 64, 56), vertical_gradient(tuple(c * 0.75 for c in colour), colour, 8, 120), outline=4)
    pic.paint(*ring(64, 64, 50, 3), (255, 255, 255), alpha=0.35)


WHITE = (255, 255, 255)

# The glyphs of the skill icons, each drawn on its badge.


def glyph_stopwatch(pic):
    pic.shape(*circle(64, 60, 32), WHITE, outline=3)
    pic.shape(*rounded_box(64, 98, 8, 6, 2), WHITE, outline=3)
    pic.shape(*capsule(64, 60, 64, 82, 4), INK)
    pic.shape(*capsule(64, 60, 80, 52, 4), INK)
    pic.paint(*circle(64, 60, 5), (220, 60, 50))


def glyph_crosshair(pic):
    pic.shape(*ring(64, 64, 30, 8), WHITE, outline=2.5)
    pic.shape(*circle(64, 64, 10), WHITE, outline=2.5)
    for x0, y0, x1, y1 in ((64, 16, 64, 36), (64, 92, 64, 112), (16, 64, 36, 64), (92, 64, 112, 64)):
        pic.shape(*capsule(x0, y0, x1, y1, 4), WHITE, outline=2.5)


def glyph_blast(pic):
    burst = blast()
    # The blast, shrunk into the badge.
    for y in range(128):
        for x in range(128):
            sx, sy = (x - 24) * 200 / 80, (y - 24) * 200 / 80
            if 0 <= sx < 200 and 0 <= sy < 200:
                src = burst.pixels[int(sy) * 200 + int(sx)]
                pixel = pic.pixels[y * 128 + x]
                keep = 1 - src[3]
                for i in range(3):
                    pixel[i] = src[i] + pixel[i] * keep
                pixel[3] = src[3] + pixel[3] * keep
    pic.paint(*ring(64, 64, 44, 4), WHITE, alpha=0.9)


def glyph_hourglass(pic):
    pic.shape(*polygon([(40, 100), (88, 100), (64, 64)]), WHITE, outline=3)
    pic.shape(*polygon([(64, 64), (88, 28), (40, 28)]), WHITE, outline=3)
    pic.paint(*polygon([(52, 34), (76, 34), (64, 50)]), (240, 190, 80))
    pic.shape(*rounded_box(64, 104, 28, 5, 2), (150, 100, 60), outline=3)
    pic.shape(*rounded_box(64, 24, 28, 5, 2), (150, 100, 60), outline=3)


def glyph_fast_forward(pic):
    for dx in (-18, 14):
        pic.shape(*polygon([(44 + dx, 96), (44 + dx, 32), (84 + dx, 64)]), WHITE, outline=3)


def glyph_restart(pic):
    pic.shape(*arc(64, 64, 30, 10, 60, 350), WHITE, outline=3)
    pic.shape(*polygon([(78, 100), (96, 78), (102, 106)]), WHITE, outline=3)


# The skill icons by the name a skill record's "Icon" gives under Sprites/Icons: the
# badge's colour and the glyph on it. A new upgrade's icon is one row here.
SKILL_ICONS = {
    "BombPerSec": ((80, 180, 90), glyph_stopwatch),
    "BombPerZorbel": ((220, 80, 70), glyph_crosshair),
    "BombRadius": ((245, 150, 40), glyph_blast),
    "BombCooldown": ((70, 130, 220), glyph_hourglass),
    "ZorbelCooldown": ((150, 90, 210), glyph_fast_forward),
    "ResetGame": ((110, 110, 130), glyph_restart),
}


def skill_icon(colour, glyph):
    pic = Picture(128, 128)
    badge(pic, colour)
    glyph(pic)
    return pic


def unknown_skill_icons(root):
    """The icons that the skill catalogue names and SKILL_ICONS has no row for."""
    named = set()
    for record in sorted((root / "resources" / "Services" / "SkillStaticData").rglob("*.json")):
        icon = json.loads(record.read_text()).get("Icon", "")
        if icon.startswith("Sprites/Icons/"):
            named.add((icon.removeprefix("Sprites/Icons/"), record.name))
    return sorted((name, record) for name, record in named if name not in SKILL_ICONS)


def shop_card():
    """The face of one shop item, rounded at its left corners: its right edge meets the
    item's price plate, which shows around it as a thin rim."""
    pic = Picture(372, 88)
    # Wider than the picture, so its right corners fall outside.
    pic.paint(*rounded_box(206, 44, 204, 43, 18), (16, 40, 60))
    pic.paint(*rounded_box(208, 44, 202, 39, 15), vertical_gradient((30, 100, 140), (50, 150, 190), 6, 82))
    return pic


def shop_plate():
    """The back of one shop item: a rounded green plate, lighter at the top, that shows
    as the price plate at the item's right and as its rim. The item tints it black
    while the price is out of reach."""
    pic = Picture(520, 88)
    pic.paint(*rounded_box(260, 44, 259, 43, 20), (20, 70, 36))
    pic.paint(*rounded_box(260, 44, 255, 39, 17), vertical_gradient((40, 150, 70), (90, 205, 110), 6, 82))
    pic.paint(*capsule(24, 76, 496, 76, 2), (170, 240, 180), alpha=0.6)
    return pic


def panel():
    """The shop's backdrop: rounded at its top corners only (its bottom leaves the screen)."""
    pic = Picture(256, 128)
    pic.paint(*rounded_box(128, 40, 128, 88, 28), vertical_gradient((20, 26, 44), (36, 44, 70), 0, 128))
    pic.paint(*capsule(28, 124, 228, 124, 1.5), (110, 130, 190))
    return pic


def pill():
    """A white rounded bar, tinted where it is used."""
    pic = Picture(256, 64)
    pic.paint(*rounded_box(128, 32, 127, 31, 30), (255, 255, 255))
    return pic


# ---------------------------------------------------------------------------------------
# The windows' parts. Each is drawn small and sliced when used (the Image's "Type":
# "Sliced"): the numbers in each docstring are the Border to give it, in pixels (left,
# bottom, right, top), which keeps the rounded corners whole at any size.


def window_panel():
    """A window's backdrop: a rounded card with the field's ink outline, lighter at the
    top, and a thin light rim inside. Border 44, 44, 44, 44."""
    pic = Picture(128, 128)
    pic.paint(*rounded_box(64, 64, 63, 63, 34), INK)
    pic.paint(*rounded_box(64, 64, 59, 59, 30), vertical_gradient((28, 34, 62), (48, 60, 104), 8, 120))
    pic.paint(*rounded_box(64, 64, 52, 52, 24), (140, 160, 220), alpha=0.35)
    pic.paint(*rounded_box(64, 64, 50, 50, 22), vertical_gradient((28, 34, 62), (46, 57, 100), 14, 114))
    return pic


def button():
    """A white button to tint: rounded, outlined, with a darker lip at the bottom and a
    shine at the top, so a tinted button looks raised. Border 30, 30, 30, 30."""
    pic = Picture(96, 96)
    pic.paint(*rounded_box(48, 48, 47, 47, 26), INK)
    pic.paint(*rounded_box(48, 48, 44, 44, 23), (190, 190, 200))
    pic.paint(*rounded_box(48, 53, 44, 39, 23), vertical_gradient((236, 236, 240), (255, 255, 255), 14, 92))
    pic.paint(*rounded_box(48, 80, 32, 4, 4), (255, 255, 255), alpha=0.5)
    return pic


def slider_track():
    """A slider's groove (and, tinted, its fill): a white bar with round ends and an
    outline. Border 20, 20, 20, 20."""
    pic = Picture(64, 40)
    pic.paint(*rounded_box(32, 20, 31, 19, 18), INK)
    pic.paint(*rounded_box(32, 20, 28, 16, 15), vertical_gradient((210, 210, 220), (255, 255, 255), 4, 36))
    return pic


def slider_handle():
    """A slider's knob: a white disc with the outline, a rim and a shine (not sliced)."""
    pic = Picture(96, 96)
    pic.shape(*circle(48, 46, 40), lit((250, 250, 255), 48, 46, 40), outline=4)
    pic.paint(*ring(48, 46, 30, 3), (190, 195, 215))
    pic.paint(*circle(36, 60, 8), (255, 255, 255), alpha=0.8)
    return pic


def bubble():
    """A speech bubble whose tail, at its bottom left, points down to the speaker.
    Border 64, 52, 32, 30."""
    pic = Picture(128, 96)
    tail = polygon([(30, 30), (58, 30), (20, 3)])
    body = rounded_box(64, 60, 62, 34, 26)
    pic.paint(*union(body, tail), INK, grow=3)
    pic.paint(*union(body, tail), (255, 252, 240))
    return pic


GAME_SPRITES = [
    ("Game/Varnokel", thrower),
    ("Game/ZorbelStep1", lambda: walker(0)),
    ("Game/ZorbelStep2", lambda: walker(1)),
    ("Game/ZorbelHit", lambda: walker(0, dazed=True)),
    ("Game/Poof", poof),
    ("Game/Bomb", game_bomb),
    ("Game/Blast", blast),
    ("Game/Grass", grass),
    ("Game/Soil", soil),
    ("Game/Sky", sky),
    ("Icons/Bomb", balance_icon),
    *[(f"Icons/{name}", lambda row=row: skill_icon(*row)) for name, row in SKILL_ICONS.items()],
    ("UI/ShopCard", shop_card),
    ("UI/ShopPlate", shop_plate),
    ("UI/ShopPanel", panel),
    ("UI/Pill", pill),
    ("UI/Panel", window_panel),
    ("UI/Button", button),
    ("UI/SliderTrack", slider_track),
    ("UI/SliderHandle", slider_handle),
    ("UI/Bubble", bubble),
]


def app_icon(size):
    """The browser build's home-screen icon: the bomb on the sky, edge to edge, and inside
    the middle circle that a phone's icon mask always keeps."""
    pic = Picture(size, size)
    pic.paint(lambda px, py: -1.0, (0, 0, size, size), vertical_gradient((190, 226, 246), (84, 150, 222), 0, size))
    cx, cy, r = size * 0.56, size * 0.47, size * 0.2
    draw_bomb_body(pic, cx, cy, r, size / 45)
    draw_fuse(pic, cx, cy, r)
    return pic


def write_game_sprites(folder):
    for name, draw in GAME_SPRITES:
        draw().save(folder / f"{name}.png")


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
    root = Path(__file__).resolve().parent.parent
    unknown = unknown_skill_icons(root)
    if unknown:
        sys.exit("\n".join(f"Skill record '{record}' names the icon '{name}', which SKILL_ICONS has no row for"
                            for name, record in unknown))
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources" / "Sprites"
    icons = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "web" / "icons"
    for size in (192, 512):
        app_icon(size).save(icons / f"icon-{size}.png")
    folder.mkdir(parents=True, exist_ok=True)
    write_game_sprites(folder)
    write_png(folder / "Bomb.png", 128, 128, bomb)
    write_png(folder / "Character.png", 96, 128, character)
    write_png(folder / "Background.png", 256, 256, background)
    write_png(folder / "ParallaxClouds.png", LAYER_WIDTH, LAYER_HEIGHT, clouds)
    write_png(folder / "ParallaxMountains.png", LAYER_WIDTH, LAYER_HEIGHT, mountains)
    write_png(folder / "ParallaxHills.png", LAYER_WIDTH, LAYER_HEIGHT, hills)


if __name__ == "__main__":
    main()
