#!/usr/bin/env python3
"""Renders the icon of each of the sandbox's placeables with the program itself.

Needs ImageMagick and a built program: sandbox_icons.py [PROGRAM]. The results are committed; run this only when a
placeable has changed.
"""

import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SANDBOX = ROOT / "scenes/sandbox"
ICON_SIZE = "128x128"


def read_scene():
    text = (SANDBOX / "scene.json").read_text()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.MULTILINE))


def photograph(program, templates, placeable, background, folder):
    """The placeable alone before a plain background; returns the photo's path."""
    hangs = placeable.get("placeOn") == "Wall"
    scene = {
        "config": {"showPlanesOnStart": False, "useDeviceCamera": False},
        "environment": {"background": background, "ambient": "#B4B6BC"},
        "camera": {"pivot": [0, 0.2, 0], "pitch": 12, "distance": 1.1},
        "templates": templates,
        "objects": [{"template": placeable["prefab"], "position": [0, 0.2 * hangs, 0], "rotation": [0, 190, 0]}],
    }
    folder.mkdir()
    (folder / "scene.json").write_text(json.dumps(scene))
    (folder / "photo.tour").write_text('press "photo-button"\n')
    subprocess.run([program, folder, "--headless", "--size", "900x900", "--tour", folder / "photo.tour", "--out", folder],
                   check=True)
    return next((folder / "Screenshots").iterdir())


def cut_out(on_black, on_white, icon):
    """Whatever differs between the two photos is background."""
    subprocess.run(["convert", on_black, "-alpha", "off",
                    "(", "+clone", on_white, "-compose", "Difference", "-composite", "-colorspace", "Gray", "-negate", ")",
                    "-alpha", "off", "-compose", "CopyOpacity", "-composite", "-compose", "Over", "-trim", "+repage",
                    "-resize", ICON_SIZE, "-background", "none", "-gravity", "center", "-extent", ICON_SIZE,
                    "-strip", f"PNG32:{icon}"], check=True)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/release/omvira"
    scene = read_scene()
    # Templates that name files would not load from another folder, and no placeable has any.
    templates = {name: body for name, body in scene["templates"].items() if "/" not in json.dumps(body)}
    for placeable in scene["config"]["placeables"]:
        with tempfile.TemporaryDirectory() as temporary:
            photos = [photograph(program, templates, placeable, color, Path(temporary) / color[1:])
                      for color in ("#000000", "#FFFFFF")]
            cut_out(*photos, SANDBOX / placeable["icon"])


if __name__ == "__main__":
    main()
