#!/usr/bin/env python3
"""Writes the story's two characters as glTF models with the clips Idle, Walk, Talk, Wave and Cheer.

Needs only Python. The results are committed; run this only to change a character. Lengths are metres, and a character
stands on its origin and faces +z.
"""

import math
from pathlib import Path

from gltf import X, Z, Model, joint, part, stretch, turn

STORY = Path(__file__).resolve().parents[2] / "scenes/story"


def lathe(profile, sides=14):
    """Turns (radius, y, normal radius, normal y) rows about the y axis: positions, normals and indices."""
    turns = [2 * math.pi * i / sides for i in range(sides)]
    positions = [(r * math.sin(a), y, r * math.cos(a)) for r, y, _, _ in profile for a in turns]
    normals = [(r * math.sin(a), y, r * math.cos(a)) for _, _, r, y in profile for a in turns]
    indices = []
    for row in range(len(profile) - 1):
        for i in range(sides):
            a, b = row * sides + i, row * sides + (i + 1) % sides
            indices += [a, b, b + sides, a, b + sides, a + sides]
    return positions, normals, indices


def arc(first, last, steps):
    angles = [math.radians(first + (last - first) * i / steps) for i in range(steps + 1)]
    return [(math.cos(a), math.sin(a)) for a in angles]


def rounded(corner):
    """A unit cylinder whose rims are rounded by that radius; 0.5 gives a ball."""
    core = 0.5 - corner
    rows = [(core + corner * c, -core + corner * s, c, s) for c, s in arc(-90, 0, 4)]
    rows += [(core + corner * c, core + corner * s, c, s) for c, s in arc(0, 90, 4)]
    return lathe([(0, -0.5, 0, -1)] + rows + [(0, 0.5, 0, 1)])


SHAPES = {"ball": rounded(0.5), "drum": rounded(0.15)}


def both_sides(make):
    return [make("Left", 1), make("Right", -1)]


def gardener():
    skin, shirt, trousers, boots, straw, hair = "#C98E62", "#F6D353", "#3C7BC4", "#C8452F", "#E9C98A", "#3A2418"
    head = joint(
        "Head", (0, 0.30, 0),
        part("ball", skin, (0, 0.13, 0), (0.28, 0.27, 0.27)),
        part("ball", hair, (0, 0.15, -0.035), (0.30, 0.27, 0.26)),
        part("drum", straw, (0, 0.25, -0.01), (0.44, 0.018, 0.44)),
        part("ball", straw, (0, 0.26, -0.01), (0.25, 0.17, 0.25)),
        part("drum", boots, (0, 0.272, -0.01), (0.256, 0.028, 0.256)),
        *both_sides(lambda _, x: part("ball", hair, (0.15 * x, 0.05, -0.04), (0.09, 0.13, 0.09))),
        *both_sides(lambda _, x: part("ball", "#20160F", (0.052 * x, 0.145, 0.122), (0.03, 0.04, 0.02))),
        joint("Mouth", (0, 0.075, 0.119), part("ball", "#8A2B25", (0, 0, 0), (0.06, 0.018, 0.02))))
    arms = both_sides(lambda side, x: joint(
        side + " Arm", (0.145 * x, 0.25, 0),
        part("ball", shirt, (0, -0.08, 0), (0.08, 0.23, 0.08)),
        part("ball", skin, (0, -0.21, 0), (0.07, 0.075, 0.07))))
    legs = both_sides(lambda side, x: joint(
        side + " Leg", (0.06 * x, 0.32, 0),
        part("drum", trousers, (0, -0.11, 0), (0.1, 0.26, 0.1)),
        part("drum", boots, (0, -0.27, 0.015), (0.11, 0.1, 0.15))))
    trunk = joint(
        "Trunk", (0, 0.32, 0),
        part("ball", shirt, (0, 0.19, 0), (0.25, 0.27, 0.19)),
        part("drum", trousers, (0, 0.08, 0), (0.245, 0.22, 0.2)),
        *both_sides(lambda _, x: part("ball", "#FFFFFF", (0.05 * x, 0.15, 0.092), (0.025, 0.025, 0.015))),
        head, *arms)
    return [trunk, *legs]


def robot():
    shell, trim, dark, glow = "#EEF2F5", "#2FB5A8", "#27313D", "#8CF2FF"
    head = joint(
        "Head", (0, 0.25, 0),
        part("drum", shell, (0, 0.11, 0), (0.29, 0.19, 0.23)),
        part("drum", dark, (0, 0.11, 0.028), (0.25, 0.135, 0.2)),
        part("drum", dark, (0, 0.24, 0), (0.012, 0.09, 0.012)),
        part("ball", "#FF8A3D", (0, 0.3, 0), (0.05, 0.05, 0.05)),
        *both_sides(lambda _, x: part("ball", trim, (0.145 * x, 0.11, 0), (0.04, 0.09, 0.09))),
        *both_sides(lambda _, x: part("ball", glow, (0.048 * x, 0.13, 0.118), (0.04, 0.048, 0.02))),
        joint("Mouth", (0, 0.078, 0.125), part("ball", glow, (0, 0, 0), (0.06, 0.012, 0.012))))
    arms = both_sides(lambda side, x: joint(
        side + " Arm", (0.145 * x, 0.19, 0),
        part("drum", dark, (0, -0.07, 0), (0.035, 0.16, 0.035)),
        part("ball", trim, (0, 0, 0), (0.07, 0.07, 0.07)),
        part("ball", trim, (0, -0.17, 0), (0.07, 0.07, 0.07))))
    legs = both_sides(lambda side, x: joint(
        side + " Leg", (0.06 * x, 0.18, 0),
        part("drum", dark, (0, -0.06, 0), (0.04, 0.16, 0.04)),
        part("drum", trim, (0, -0.155, 0.015), (0.1, 0.05, 0.14))))
    trunk = joint(
        "Trunk", (0, 0.18, 0),
        part("drum", shell, (0, 0.115, 0), (0.24, 0.24, 0.2)),
        part("drum", dark, (0, 0.25, 0), (0.08, 0.05, 0.08)),
        part("ball", "#FF8A3D", (0, 0.14, 0.097), (0.07, 0.07, 0.02)),
        head, *arms)
    return [trunk, *legs]


CLIPS = {
    "Idle": (3.0, [turn("Head", Z, 0, 3, 0, -3, 0), turn("Left Arm", Z, 6, 10, 6), turn("Right Arm", Z, -6, -10, -6)]),
    "Walk": (0.63, [turn("Left Leg", X, 0, 30, 0, -30, 0), turn("Right Leg", X, 0, -30, 0, 30, 0),
                    turn("Left Arm", X, 0, -30, 0, 30, 0), turn("Right Arm", X, 0, 30, 0, -30, 0)]),
    "Talk": (1.4, [stretch("Mouth", 1, 2.6, 1, 2, 1, 3, 1.4, 2.2, 1), turn("Head", X, -8, -3, -10, -4, -8),
                   turn("Right Arm", X, -30, -55, -30)]),
    "Wave": (1.5, [turn("Right Arm", Z, 0, -120, -150, -110, -150, -110, -140, 0), turn("Head", Z, 0, 8, 8, 0)]),
    "Cheer": (1.5, [turn("Left Arm", Z, 0, 145, 115, 145, 115, 145, 0),
                    turn("Right Arm", Z, 0, -145, -115, -145, -115, -145, 0),
                    turn("Trunk", Z, 0, 7, -7, 7, -7, 0), stretch("Mouth", 1, 3, 3, 1)]),
}


if __name__ == "__main__":
    Model(SHAPES, gardener(), CLIPS).write(STORY / "gardener.glb")
    Model(SHAPES, robot(), CLIPS).write(STORY / "robot.glb")
