#!/usr/bin/env python3
"""Draws the tiles of the clean-air town and the clear-sea reef. Each is white where the scene's colour shall show.

Needs PIL. The results are committed; run this only to change them.
"""

from pathlib import Path

from PIL import Image, ImageDraw

OUT = Path(__file__).resolve().parents[2] / "scenes"
CLEAR = "#FFFFFF00"


def tile(path, background, boxes):
    picture = Image.new("RGBA", (64, 64), background)
    for box, color in boxes:
        ImageDraw.Draw(picture).rectangle(box, fill=color)
    picture.save(OUT / path, optimize=True)


def main():
    pane, bars = (17, 15, 46, 48), [(31, 15, 32, 48), (17, 30, 46, 31)]
    tile("clean-air/window.png", "white", [(pane, "#4E7FB8")] + [(bar, "white") for bar in bars])
    tile("clean-air/dash.png", CLEAR, [((16, 0, 47, 63), "white")])
    tile("clear-sea/net.png", CLEAR, [((0, 24, 63, 39), "white"), ((24, 0, 39, 63), "white")])


if __name__ == "__main__":
    main()
