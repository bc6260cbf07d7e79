#!/usr/bin/env python3
"""Draws the design scene's paving, and the boards of its two ticket desks: the same news, told badly and told well.

Needs PIL and the Inter font. The results are committed; run this only to change them.
"""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

OUT = Path(__file__).resolve().parents[2] / "scenes/design"
WIDTH, HEIGHT = 560, 480
OVERSAMPLING = 3
NAVY, PAPER = "#14264d", "#ffffff"

# Both lines leave the station, cross, and end at the two places.
FALLING = [(60, 250), (150, 250), (270, 420), (340, 420)]
RISING = [(60, 420), (150, 420), (270, 250), (340, 250)]


class Board:
    """Coordinates are pixels from the top left."""

    def __init__(self):
        self.image = Image.new("RGB", (WIDTH * OVERSAMPLING, HEIGHT * OVERSAMPLING), PAPER)
        self.draw = ImageDraw.Draw(self.image)

    def box(self, color, *corners):
        self.draw.rectangle([value * OVERSAMPLING for value in corners], color)

    def disc(self, color, x, y, radius):
        self.draw.ellipse([value * OVERSAMPLING for value in (x - radius, y - radius, x + radius, y + radius)], color)

    def line(self, color, width, points):
        self.draw.line([(x * OVERSAMPLING, y * OVERSAMPLING) for x, y in points], color, width * OVERSAMPLING, "curve")

    def text(self, color, weight, size, x, y, words, anchor="lm"):
        font = ImageFont.truetype(f"Inter-{weight}.otf", size * OVERSAMPLING)
        self.draw.text((x * OVERSAMPLING, y * OVERSAMPLING), words, color, font, anchor)

    def save(self, name):
        self.image.resize((WIDTH, HEIGHT), Image.LANCZOS).quantize(128).save(OUT / name, optimize=True)


def poor_board():
    """Small pale words, and two lines that differ in hue alone: to a green-blind eye they are one colour."""
    red, green, grey = "#d9482f", "#5a962d", "#8d939c"
    board = Board()
    board.box("#eceef1", 0, 0, WIDTH, 180)
    board.text(grey, "Regular", 40, WIDTH / 2, 66, "Tickets", "mm")
    board.text(grey, "Regular", 29, WIDTH / 2, 120, "Please check your line below", "mm")
    for color, points, place, row in ((red, FALLING, "Zoo", 305), (green, RISING, "Park", 365)):
        board.line(color, 14, points)
        for end in (points[0], points[-1]):
            board.disc(color, *end, 15)
        board.box(color, 390, row - 13, 430, row + 13)
        board.text(grey, "Regular", 32, 444, row, place)
    return board


def good_board():
    """Large words in strong contrast, and lines that also differ in lightness and carry their names."""
    board = Board()
    board.box(NAVY, 0, 0, WIDTH, 180)
    board.text(PAPER, "Bold", 136, WIDTH / 2, 92, "Tickets", "mm")
    for color, ink, points, number, place in (("#ffb81c", NAVY, FALLING, "1", "Zoo"),
                                              ("#1747a6", PAPER, RISING, "2", "Park")):
        board.line(color, 28, points)
        board.disc(color, *points[0], 42)
        board.text(ink, "Bold", 64, *points[0], number, "mm")
        board.disc(color, *points[-1], 24)
        board.text(NAVY, "Bold", 76, 376, points[-1][1], place)
    return board


def paving():
    """One slab with its joints, for the scene to tint and repeat."""
    slab = Image.new("L", (64, 64), 226)
    ImageDraw.Draw(slab).rectangle((1, 1, 63, 63), 255)
    return slab


if __name__ == "__main__":
    paving().save(OUT / "paving.png")
    poor_board().save("board-a.png")
    good_board().save("board-b.png")
