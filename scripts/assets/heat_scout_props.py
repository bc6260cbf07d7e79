#!/usr/bin/env python3
"""Writes the faceted props of the heat scout's forest as glTF models.

Needs only Python. The results are committed; run this only to change a prop. Lengths are metres, and a prop stands on
its origin. A tree's crown is one mesh named "Crown", since the game tints one renderer.
"""

import math
import random
from pathlib import Path

from gltf import Y, Model, joint, part, stretch, turn

OUT = Path(__file__).resolve().parents[2] / "scenes/heat-scout"
ORIGIN, WHOLE = (0, 0, 0), (1, 1, 1)


def facets(profile, sides, center=ORIGIN, rough=0.0):
    """Turns (radius, y) rows about the y axis into triangles, each row half a side further round than the last."""
    dice = random.Random(sides)

    def corner(radius, y, step):
        angle = 2 * math.pi * step / sides
        radius *= 1 + dice.uniform(-rough, rough)
        return center[0] + radius * math.sin(angle), center[1] + y, center[2] + radius * math.cos(angle)

    rows = [[corner(r, y, i + row / 2) for i in range(sides)] for row, (r, y) in enumerate(profile)]
    triangles = []
    for low, high in zip(rows, rows[1:]):
        for i in range(sides):
            after = (i + 1) % sides
            triangles += [(low[i], low[after], high[i]), (low[after], high[after], high[i])]
    return [triangle for triangle in triangles if len(set(triangle)) == 3]


def flat(triangles):
    """A shape in which each triangle has a normal of its own."""
    normals = []
    for a, b, c in triangles:
        u, v = ([q - p for p, q in zip(a, end)] for end in (b, c))
        cross = [u[i - 2] * v[i - 1] - u[i - 1] * v[i - 2] for i in range(3)]
        normals += [[value / math.hypot(*cross) for value in cross]] * 3
    return [corner for triangle in triangles for corner in triangle], normals, range(len(normals))


def lump(radius, center):
    rows = [(0, -0.9), (0.75, -0.6), (1, 0), (0.75, 0.6), (0, 0.92)]
    return facets([(r * radius, y * radius) for r, y in rows], 7, center, rough=0.08)


def tier(radius, bottom, height):
    return facets([(0, bottom + 0.02), (radius, bottom), (0, bottom + height)], 7)


def tree(crown, color):
    shapes = {"trunk": flat(facets([(0.04, 0), (0.028, 0.05), (0.022, 0.26)], 5)), "crown": flat(crown)}
    return Model(shapes, [part("trunk", "#7A4E2D", ORIGIN, WHOLE), part("crown", color, ORIGIN, WHOLE, name="Crown")])


def fir():
    return tree(tier(0.18, 0.09, 0.22) + tier(0.14, 0.21, 0.2) + tier(0.095, 0.33, 0.19), "#2F8A57")


def oak():
    crown = lump(0.135, (0, 0.32, 0)) + lump(0.095, (0.1, 0.24, 0.03)) + lump(0.09, (-0.1, 0.245, -0.03))
    return tree(crown, "#6DB33F")


def rock():
    shape = flat(facets([(0.5, 0), (0.46, 0.3), (0.27, 0.55), (0, 0.62)], 6, rough=0.2))
    return Model({"rock": shape}, [part("rock", "#A9A398", ORIGIN, WHOLE)])


def mountain():
    foot = facets([(0.5, 0), (0.34, 0.24), (0.17, 0.5), (0, 0.6)], 7, rough=0.12)
    peak = facets([(0.2, 0.45), (0.11, 0.62), (0, 0.76)], 7, rough=0.1)
    return Model({"foot": flat(foot), "peak": flat(peak)},
                 [part("foot", "#9A8F7C", ORIGIN, WHOLE), part("peak", "#D8CFBC", ORIGIN, WHOLE)])


def meadow():
    """A rough disc, 1 across, whose grass lies at y = 1."""
    grass = facets([(0.5, 0), (0.49, 1), (0, 1)], 17, rough=0.025)
    return Model({"grass": flat(grass)}, [part("grass", "#A3B559", ORIGIN, WHOLE)])


def ring():
    """A dashed circle of radius 1."""
    dashes, triangles = 36, []
    for dash in range(dashes):
        a, b, c, d = ((r * math.sin(angle), 0, r * math.cos(angle))
                      for r in (1, 0.98) for angle in (2 * math.pi * (dash + share) / dashes for share in (0, 0.6)))
        triangles += [(a, b, c), (b, d, c)]
    return Model({"ring": flat(triangles)}, [part("ring", "#FFF8E0", ORIGIN, WHOLE)], unlit=True)


def fire():
    """Tongues of flame that flicker around and over a crown, under a swaying column of smoke."""
    shapes = {"flame": flat(facets([(0, 0), (0.5, 0.25), (0.3, 0.6), (0, 1)], 5)), "puff": flat(lump(0.5, ORIGIN))}

    def tongue(name, position, height):
        width = 0.5 * height
        cores = [part("flame", "#FFD83A", (0, 0.02, side * 0.3 * width), (0.65 * width, 0.62 * height, 0.65 * width))
                 for side in (1, -1)]
        return joint(name, position, part("flame", "#FF5A14", ORIGIN, (width, height, width)), *cores)

    puffs = [part("puff", color, (x, y, 0), (size,) * 3)
             for color, x, y, size in [("#57504C", 0.03, 0, 0.08), ("#6E6762", -0.04, 0.09, 0.11), ("#8A837D", 0.04, 0.21, 0.15)]]
    nodes = [tongue("Top", (0, 0.33, 0), 0.34), tongue("Left", (0.12, 0.17, -0.08), 0.24),
             tongue("Right", (-0.12, 0.14, -0.09), 0.26), tongue("Back", (0, 0.16, 0.13), 0.25),
             joint("Smoke", (0, 0.7, 0), *puffs)]
    flicker = [stretch("Top", 1, 1.2, 0.9, 1.15, 0.85, 1.25, 1), stretch("Left", 1, 0.8, 1.25, 0.9, 1.15, 1),
               stretch("Right", 1, 1.25, 0.85, 1.1, 0.8, 1.2, 0.9, 1), stretch("Back", 1, 0.8, 1.2, 0.85, 1.2, 1),
               turn("Smoke", Y, 0, 120, 240, 360)]
    return Model(shapes, nodes, {"Flicker": (1.3, flicker)}, unlit=True)


def main():
    for prop in (fir, oak, rock, mountain, meadow, ring, fire):
        prop().write(OUT / f"{prop.__name__}.glb")


if __name__ == "__main__":
    main()
