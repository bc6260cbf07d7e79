"""Writes small glTF models of plain-coloured parts, for the scripts beside it."""

import json
import math
import struct

X, Y, Z = range(3)
UNLIT = "KHR_materials_unlit"


def part(shape, color, position, size, **more):
    return {"shape": shape, "color": color, "translation": position, "scale": size, **more}


def joint(name, position, *children):
    return {"name": name, "translation": position, "children": children}


def turn(node, axis, *degrees):
    halves = [math.radians(angle) / 2 for angle in degrees]
    return node, "rotation", [[math.sin(half) * (i == axis) for i in range(3)] + [math.cos(half)] for half in halves]


def stretch(node, *heights):
    return node, "scale", [[1, height, 1] for height in heights]


def linear(color):
    channels = [int(color[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels] + [1]


class Model:
    """`shapes` holds (positions, normals, indices) by name, `roots` are parts and joints, and `clips` holds (seconds,
    channels) by name, each channel with its keys evenly spread over that time."""

    def __init__(self, shapes, roots, clips=None, unlit=False):
        self.data = bytearray()
        self.gltf = {key: [] for key in ("accessors", "bufferViews", "materials", "meshes", "nodes", "animations")}
        self.shapes = {name: self.add_shape(*shape) for name, shape in shapes.items()}
        self.look = {"extensions": {UNLIT: {}}} if unlit else {}
        self.gltf["extensionsUsed"] = [UNLIT] if unlit else []
        self.meshes = {}
        self.joints = {}
        self.gltf["scenes"] = [{"nodes": [self.add_node(root) for root in roots]}]
        for name, (seconds, channels) in (clips or {}).items():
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
            matt = {"baseColorFactor": linear(color), "metallicFactor": 0}
            paint = self.add("materials", {"pbrMetallicRoughness": matt, **self.look})
            self.meshes[shape, color] = self.add("meshes", {"primitives": [{**self.shapes[shape], "material": paint}]})
        return self.meshes[shape, color]

    def add_node(self, node):
        if "shape" in node:
            rest = {key: value for key, value in node.items() if key not in ("shape", "color")}
            return self.add("nodes", {"mesh": self.mesh(node["shape"], node["color"]), **rest})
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
        lists = {key: entries for key, entries in self.gltf.items() if entries}
        whole = {"asset": {"version": "2.0"}, "scene": 0, "buffers": [{"byteLength": len(self.data)}], **lists}
        text = json.dumps(whole, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN\0") + self.data
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
