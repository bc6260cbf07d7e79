#!/usr/bin/env python3
"""Writes the story's two characters as glTF models with the clips Idle, Walk, Talk, Wave and Cheer.

Needs only Python. The results are committed; run this only to change a character. Lengths are metres, and a character
stands on its origin and faces +z.
"""

import json
import math
import struct
from pathlib import Path

STORY = Path(__file__).resolve().parents[2] / "scenes/story"
X, Y, Z = range(3)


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


def part(shape, color, position, size):
    return {"shape": shape, "color": color, "translation": position, "scale": size}


def joint(name, position, *children):
    return {"name": name, "translation": position, "children": children}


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


def turn(node, axis, *degrees):
    halves = [math.radians(angle) / 2 for angle in degrees]
    return node, "rotation", [[math.sin(half) * (i == axis) for i in range(3)] + [math.cos(half)] for half in halves]


def stretch(node, *heights):
    return node, "scale", [[1, height, 1] for height in heights]


# Each clip's length in seconds, and its channels with keys evenly spread over that time.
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


def linear(color):
    channels = [int(color[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels] + [1]


class Model:
    def __init__(self, roots):
        self.data = bytearray()
        self.gltf = {key: [] for key in ("accessors", "bufferViews", "materials", "meshes", "nodes", "animations")}
        self.shapes = {name: self.add_shape(*shape) for name, shape in SHAPES.items()}
        self.meshes = {}
        self.joints = {}
        self.gltf["scenes"] = [{"nodes": [self.add_node(root) for root in roots]}]
        for name, (seconds, channels) in CLIPS.items():
            self.add_clip(name, seconds, channels)

    def add(self, key, entry):
        self.gltf[key].append(entry)
        return len(self.gltf[key]) - 1

    def add_accessor(self, rows, code="f"):
        packed = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed + bytes(-len(packed) % 4)
        return self.add("accessors", {
            "bufferView": view, "componentType": 5126 if code == "f" else 5123, "count": len(rows),
            "type": {1: "SCALAR", 3: "VEC3", 4: "VEC4"}[len(rows[0])],
            "min": [min(column) for column in zip(*rows)], "max": [max(column) for column in zip(*rows)]})

    def add_shape(self, positions, normals, indices):
        return {"attributes": {"POSITION": self.add_accessor(positions), "NORMAL": self.add_accessor(normals)},
                "indices": self.add_accessor([[index] for index in indices], "H")}

    def mesh(self, shape, color):
        if (shape, color) not in self.meshes:
            paint = self.add("materials", {"pbrMetallicRoughness": {"baseColorFactor": linear(color), "metallicFactor": 0}})
            self.meshes[shape, color] = self.add("meshes", {"primitives": [{**self.shapes[shape], "material": paint}]})
        return self.meshes[shape, color]

    def add_node(self, node):
        if "shape" in node:
            return self.add("nodes", {"mesh": self.mesh(node["shape"], node["color"]),
                                      "translation": node["translation"], "scale": node["scale"]})
        children = [self.add_node(child) for child in node["children"]]
        self.joints[node["name"]] = self.add("nodes", {**node, "children": children})
        return self.joints[node["name"]]

    def add_clip(self, name, seconds, channels):
        clip = {"name": name, "samplers": [], "channels": []}
        for node, path, keys in channels:
            times = [[seconds * i / (len(keys) - 1)] for i in range(len(keys))]
            clip["channels"].append({"sampler": len(clip["samplers"]), "target": {"node": self.joints[node], "path": path}})
            clip["samplers"].append({"input": self.add_accessor(times), "output": self.add_accessor(keys)})
        self.add("animations", clip)

    def write(self, path):
        whole = {"asset": {"version": "2.0"}, "scene": 0, "buffers": [{"byteLength": len(self.data)}], **self.gltf}
        text = json.dumps(whole, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN\0") + self.data
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


if __name__ == "__main__":
    Model(gardener()).write(STORY / "gardener.glb")
    Model(robot()).write(STORY / "robot.glb")
