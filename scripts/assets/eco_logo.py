#!/usr/bin/env python3
"""Draws assets/logo.png, the plain mark in the eco games' logo boxes: a leaf and the name on a green tag.

Needs PIL and the DejaVu font. The result is committed; run this only to change it.
"""

from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFont

OUT = Path(__file__).resolve().parents[2] / "assets/logo.png"
WIDTH, HEIGHT = 1200, 360  # drawn four times too large, for smooth edges
GREEN = "#2E7D50"


def disc(x, y, radius):
    mask = Image.new("L", (WIDTH, HEIGHT))
    ImageDraw.Draw(mask).ellipse((x - radius, y - radius, x + radius, y + radius), fill=255)
    return mask


def main():
    logo = Image.new("RGBA", (WIDTH, HEIGHT), GREEN + "00")
    draw = ImageDraw.Draw(logo)
    draw.rounded_rectangle((0, 0, WIDTH - 1, HEIGHT - 1), radius=100, fill=GREEN)
    logo.paste("#C8F08C", mask=ImageChops.multiply(disc(300, 280, 205), disc(100, 80, 205)))
    draw.line((85, 295, 230, 150), fill=GREEN, width=16)
    draw.text((365, 182), "Omvira", font=ImageFont.truetype("DejaVuSans-Bold.ttf", 190), fill="white", anchor="lm")
    logo.resize((WIDTH // 4, HEIGHT // 4), Image.LANCZOS).save(OUT, optimize=True)


if __name__ == "__main__":
    main()
