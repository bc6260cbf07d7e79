#!/usr/bin/env python3
"""Writes the portal scene's ground, hills, rocks and Earth. The sun shines from the left in all of them.

Needs Python and Pillow. The results are committed; run this only to change them.
"""

import math
import random
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from gltf import Model, part

PORTAL = Path(__file__).resolve().parents[2] / "scenes/portal"
HALF_WIDTH, DEPTH = 9.9, 13.9  # metres of the Moon, just within the portal's sky

# Coasts as (longitude, latitude).
AFRICA = [(-6, 36), (10, 37), (11, 33), (19, 30), (22, 33), (32, 31), (37, 21), (43, 12), (51, 12), (48, 5), (39, -5),
          (41, -15), (35, -20), (35, -24), (28, -33), (19, -35), (12, -18), (14, -11), (9, -1), (9, 4), (4, 6), (-8, 4),
          (-17, 13), (-17, 21), (-10, 29)]
EURASIA = [(-9, 37), (-9, 43), (-1, 44), (-4, 48), (8, 54), (22, 55), (28, 60), (22, 61), (24, 66), (17, 61), (14, 56),
           (6, 59), (6, 62), (22, 70), (45, 68), (110, 75), (110, 20), (91, 23), (80, 15), (78, 8), (72, 20), (66, 25),
           (57, 26), (49, 30), (52, 24), (60, 22), (53, 16), (44, 13), (35, 28), (36, 37), (27, 37), (26, 41), (22, 37),
           (19, 42), (13, 46), (18, 40), (16, 38), (9, 44), (3, 43), (-2, 37)]
SOUTH_AMERICA = [(-77, 8), (-62, 11), (-51, 4), (-48, -1), (-35, -6), (-41, -22), (-48, -26), (-58, -38), (-68, -54),
                 (-75, -48), (-70, -18), (-81, -5)]
ISLANDS = [[(49, -12), (50, -16), (47, -25), (44, -24), (44, -17)], [(-5, 50), (1, 51), (-3, 58), (-6, 57)]]
DESERTS = [(-20, 16), (60, 13), (70, 36), (35, 35), (-12, 33)]


def noise(size, cells, rng):
    """Smooth grey noise that tiles."""
    tile = Image.frombytes("L", (cells, cells), rng.randbytes(cells * cells))
    return tiled(tile).resize((3 * size, 3 * size), Image.BICUBIC).crop((size, size, 2 * size, 2 * size))


def tiled(tile):
    whole = Image.new(tile.mode, (3 * tile.width, 3 * tile.height))
    for i in range(9):
        whole.paste(tile, (i % 3 * tile.width, i // 3 * tile.height))
    return whole


def layered_noise(size, cell_counts, rng):
    picture = noise(size, cell_counts[0], rng)
    for cells in cell_counts[1:]:
        picture = Image.blend(picture, noise(size, cells, rng), 0.3)
    return picture


def crater(share):
    """The height at a share of the radius: a bowl within a rim."""
    return 0.3 * math.exp(-((share - 1) / 0.25) ** 2) - max(0.0, 1 - share * share)


def ground(size=512):
    rng = random.Random(1969)
    heights = [[0.0] * size for _ in range(size)]
    for _ in range(110):
        x, y, radius = rng.randrange(size), rng.randrange(size), 3 + 42 * rng.random() ** 7
        reach = range(-int(1.7 * radius), int(1.7 * radius) + 1)
        for dy in reach:
            for dx in reach:
                heights[(y + dy) % size][(x + dx) % size] += 0.2 * radius * crater(math.hypot(dx, dy) / radius)
    dust = layered_noise(size, (6, 24, 96, 256), rng).load()
    picture = Image.new("L", (size, size))
    picture.putdata([126 + 0.24 * dust[x, y] + 130 * (heights[y][x] - heights[y][x - 1])
                     for y in range(size) for x in range(size)])
    return picture


def world_map():
    """Two pixels a degree, with clouds."""
    def mask(*coasts):
        picture = Image.new("L", (720, 360))
        for coast in coasts:
            ImageDraw.Draw(picture).polygon([(360 + 2 * lon, 180 - 2 * lat) for lon, lat in coast], 255)
        return picture

    land = mask(AFRICA, EURASIA, SOUTH_AMERICA, *ISLANDS).filter(ImageFilter.GaussianBlur(1))
    picture = Image.new("RGB", land.size, "#1F5FC4")
    picture.paste("#5E9448", mask=land)
    picture.paste("#D9B877", mask=ImageChops.multiply(land, mask(DESERTS).filter(ImageFilter.GaussianBlur(7))))
    clouds = layered_noise(360, (22, 48, 110), random.Random(1972)).resize(land.size)
    picture.paste("white", mask=clouds.point(lambda grey: (grey - 138) * 5))
    return picture.load()


def earth(size=256):
    surface = world_map()
    picture = Image.new("RGB", (2 * size, 2 * size))
    for row in range(2 * size):
        for column in range(2 * size):
            x, y = (column / size - 1) * 1.02, (1 - row / size) * 1.02
            if x * x + y * y >= 1:
                continue
            z = math.sqrt(1 - x * x - y * y)
            color = surface[360 + 2 * (25 + math.degrees(math.atan2(x, z))), 180 - 2 * math.degrees(math.asin(y))]
            haze, light = 0.6 * (1 - z) ** 3, min(1.0, max(0.0, 0.7 * z - 0.7 * x + 0.15 * y) * 2) ** 0.6
            hazy = (own + (air - own) * haze for own, air in zip(color, (150, 200, 255)))
            picture.putpixel((column, row), tuple(int(channel * light) for channel in hazy))
    return picture.resize((size, size), Image.LANCZOS)


def hill_height(x, z):
    """The hills rise towards the back and the sides, and sink under the ground towards the middle."""
    beyond = max(0.0, math.hypot(x / HALF_WIDTH, z / DEPTH) - 0.66) / 0.34
    turn = math.atan2(x, z)
    ridge = 1.9 + 0.55 * math.sin(5 * turn - 1.9) + 0.25 * math.sin(13 * turn) + 0.1 * math.sin(29 * turn)
    folds = 0.13 * math.sin(2.1 * x + 1.3 * z) * math.sin(1.7 * z - 0.8 * x)
    return min(1.0, beyond) ** 1.2 * (ridge + folds) - 0.01


def bank_height(x, z):
    """A bank on both sides of the door, which hides where the ground ends."""
    ridge = 1.25 + 0.25 * math.sin(1.1 * x + 1) + 0.08 * math.sin(3.7 * x)
    folds = 0.05 * math.sin(5 * x + 3 * z)
    return (1 - math.exp(-0.9 * (abs(x) - 0.75))) * max(0.0, 1 - z / bank_depth(x)) ** 1.3 * (ridge + folds) - 0.01


def bank_depth(x):
    return 0.5 + 0.22 * abs(x)


def slope(height, rows):
    """A surface over rows of (x, z) points. The order of the rows decides which side is up."""
    spots = [spot for row in rows for spot in row]
    positions = [(x, height(x, z), z) for x, z in spots]
    normals = [unit((height(x - 0.1, z) - height(x + 0.1, z), 0.2, height(x, z - 0.1) - height(x, z + 0.1))) for x, z in spots]
    step = len(rows[0])
    corners = [row * step + i for row in range(len(rows) - 1) for i in range(step - 1)]
    return positions, normals, [i for a in corners for i in (a, a + 1, a + step + 1, a, a + step + 1, a + step)]


def spread(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def hills():
    return slope(hill_height, [[(HALF_WIDTH * share * math.cos(turn), 0.05 + (DEPTH - 0.05) * share * math.sin(turn))
                                for turn in spread(0, math.pi, 96)] for share in spread(0.65, 1, 9)])


def bank(first_x, last_x):
    return slope(bank_height, [[(x, 0.05 + share * bank_depth(x)) for x in spread(first_x, last_x, 40)]
                               for share in spread(1, 0, 6)])


def unit(vector):
    return [value / math.hypot(*vector) for value in vector]


def rocks(count=46):
    """Rough pyramids with a flat top, off the path from the door."""
    rng = random.Random(17)
    positions, normals = [], []
    for _ in range(count):
        x, z, size = rng.choice((-1, 1)) * rng.uniform(0.7, 6.5), rng.uniform(1, 9), 0.05 + 0.3 * rng.random() ** 3
        foot, shoulder = ([(x + size * reach * rng.uniform(0.7, 1.2) * math.sin(i * math.pi / 3),
                            size * height * rng.uniform(0.7, 1.1),
                            z + size * reach * rng.uniform(0.7, 1.2) * math.cos(i * math.pi / 3)) for i in range(6)]
                          for reach, height in ((1, 0), (0.7, 0.7)))
        for i in range(-1, 5):
            for a, b, c in ((foot[i], foot[i + 1], shoulder[i + 1]), (foot[i], shoulder[i + 1], shoulder[i]),
                            (shoulder[i], shoulder[i + 1], (x, 0.9 * size, z))):
                u, v = [q - p for p, q in zip(a, b)], [q - p for p, q in zip(a, c)]
                positions += [a, b, c]
                normals += [unit([u[k - 2] * v[k - 1] - u[k - 1] * v[k - 2] for k in range(3)])] * 3
    return positions, normals, list(range(len(positions)))


if __name__ == "__main__":
    ground().save(PORTAL / "ground.jpg", quality=80)
    earth().save(PORTAL / "earth.png")
    shapes = {"hills": hills(), "bank": bank(0.75, HALF_WIDTH), "other bank": bank(-HALF_WIDTH, -0.75), "rocks": rocks()}
    Model(shapes, [part(name, "#969698", (0, 0, 0), (1, 1, 1)) for name in shapes]).write(PORTAL / "landscape.glb")
