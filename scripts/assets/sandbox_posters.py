#!/usr/bin/env python3
"""Draws the sandbox's three posters, animates the whale and makes the sounds.

Needs ImageMagick, ffmpeg and the Inter font. The results are committed; run this only to change them.
"""

import math
import random
import subprocess
import tempfile
from pathlib import Path

from media import SAMPLE_RATE, ffmpeg, save_wave

OUT = Path(__file__).resolve().parents[2] / "scenes/sandbox/posters"
WIDTH, HEIGHT = 420, 594
CAPTION_TOP = 474
OVERSAMPLING = 2
VIDEO_SECONDS, VIDEO_FPS = 6, 15


class Canvas:
    """Collects drawing commands, in pixels from the top left."""

    def __init__(self):
        self.commands = [f"scale {OVERSAMPLING},{OVERSAMPLING}"]

    def path(self, color, outline):
        self.commands.append(f"fill '{color}' path '{outline} Z'")

    def line(self, color, width, outline):
        self.commands.append(
            f"push graphic-context fill none stroke '{color}' stroke-width {width} stroke-linecap round "
            f"path '{outline}' pop graphic-context")

    def disc(self, color, x, y, radius):
        self.commands.append(f"fill '{color}' circle {x:.2f},{y:.2f} {x + radius:.2f},{y:.2f}")

    def text(self, color, font, size, x, y, words):
        self.commands.append(f"fill '{color}' font '{font}' font-size {size} text {x},{y} '{words}'")

    def move(self, x, y, degrees=0):
        self.commands.append(f"push graphic-context translate {x:.2f},{y:.2f} rotate {degrees:.2f}")

    def move_back(self):
        self.commands.append("pop graphic-context")

    def sky(self, top, bottom, bands=158):
        for band in range(bands):
            color = ",".join(str(round(a + (b - a) * band / (bands - 1))) for a, b in zip(top, bottom))
            self.path(f"rgb({color})", f"M 0,{CAPTION_TOP * band // bands} H {WIDTH} V {CAPTION_TOP} H 0")

    def stars(self, count, lowest, seed):
        chance = random.Random(seed)
        for _ in range(count):
            self.disc("#fff6e0", chance.uniform(0, WIDTH), chance.uniform(0, lowest), chance.uniform(0.5, 1.7))

    def caption(self, accent, subject, title, fact):
        self.path("#fbf5e9", f"M 0,{CAPTION_TOP} H {WIDTH} V {HEIGHT} H 0")
        self.path(accent, f"M 0,{CAPTION_TOP} H {WIDTH} v 6 H 0")
        self.text(accent, "Inter-Bold", 13, 28, 507, subject)
        self.text("#1b2033", "Inter-Black", 44, 26, 549, title)
        self.text("#4a5068", "Inter-Medium", 15, 28, 574, fact)

    def save(self, file):
        subprocess.run(["convert", "-size", f"{WIDTH * OVERSAMPLING}x{HEIGHT * OVERSAMPLING}", "xc:black",
                        "-draw", "\n".join(self.commands), "-resize", f"{WIDTH}x{HEIGHT}",
                        "-strip", f"PNG24:{file}"], check=True)


def volcano():
    c = Canvas()
    c.sky((44, 22, 78), (255, 160, 84))
    c.stars(40, 150, seed=1)
    c.disc("#ffe2a0", 62, 330, 34)
    c.path("#8a3f62", "M 0,380 L 50,340 95,372 150,350 300,360 365,318 420,362 V 474 H 0")
    for color, lift in (("#c9707a", 0), ("#4d2f5c", 7)):
        for x, y, radius in ((210, 200, 24), (190, 165, 32), (232, 150, 38), (160, 118, 36), (212, 100, 48),
                             (272, 102, 42), (320, 80, 34), (256, 60, 38), (358, 66, 22), (122, 104, 22)):
            c.disc(color, x, y - lift, radius)
    c.path("#ff6a2b", "M 184,246 L 158,178 190,206 192,140 211,190 234,146 232,206 266,180 238,246")
    c.path("#ffd24a", "M 196,246 L 186,210 203,222 211,184 220,222 238,208 226,246")
    chance = random.Random(2)
    for _ in range(26):
        angle, reach = chance.uniform(-1.25, 1.25), chance.uniform(62, 125)
        c.disc(chance.choice(("#ffd24a", "#ff8a3b")), 211 + math.sin(angle) * reach, 245 - math.cos(angle) * reach,
               chance.uniform(1.5, 4))
    c.path("#3a2344", "M 0,452 C 90,410 150,320 176,236 L 198,243 222,238 246,236 C 272,320 330,410 420,448 V 474 H 0")
    c.path("#2a1833", "M 222,238 L 246,236 C 272,320 330,410 420,448 V 474 H 270 C 262,390 226,330 222,238")
    for color, width in (("#ff5a24", 11), ("#ffc23d", 4)):
        c.line(color, width, "M 182,241 Q 211,252 241,241")
        c.line(color, width, "M 198,248 C 196,296 166,310 170,346 S 140,392 126,420")
        c.line(color, width, "M 226,248 C 226,286 252,304 250,336 S 276,376 284,396")
        c.line(color, width, "M 170,346 C 178,370 204,380 200,414")
    c.path("#170f24", "M 0,446 C 80,428 150,462 230,452 S 360,430 420,444 V 474 H 0")
    for x, height in ((22, 58), (50, 42), (76, 30), (340, 34), (368, 52), (398, 66)):
        c.path("#170f24", f"M {x - height / 4},448 L {x},{444 - height} {x + height / 4},448")
    c.caption("#d9481c", "OUR RESTLESS EARTH", "Volcano", "Lava can be as hot as 1,200 °C.")
    return c


def draw_whale_body(c, turn):
    back, belly = "#173a6b", "#cfe8f3"
    c.move(92, -4, 11 * math.sin(2 * turn))
    c.path(back, "M -24,-22 C 10,-14 34,-18 48,-40 L 64,-34 C 54,2 22,22 -24,30")
    c.path(back, "M 55,-30 C 30,-38 20,-58 22,-78 C 36,-66 54,-66 60,-52 C 72,-62 88,-56 104,-62 C 98,-40 80,-28 55,-30")
    c.move_back()
    c.path(back, "M 30,-40 Q 50,-60 62,-56 Q 56,-42 66,-28")
    c.path(back, "M -165,-4 C -160,-44 -90,-62 -30,-54 S 56,-32 92,-22 L 92,22 C 40,44 -10,58 -70,52 S -160,26 -165,-4")
    c.path(belly, "M -164,2 C -120,16 -90,8 -62,18 S 10,38 44,38 C 6,52 -30,56 -70,52 S -154,30 -164,2")
    for groove in range(3):
        drop = 9 * groove
        c.line("#8db9d3", 1.6, f"M {-146 + drop * 1.5},{16 + drop} Q -90,{22 + drop * 1.2} {-46 + drop},{30 + drop}")
    c.disc("#ffffff", -92, -4, 5)
    c.disc("#0a1830", -93, -4, 3)
    for x, y, radius in ((-40, -34, 3), (-22, -26, 2), (-6, -36, 2.5), (12, -22, 2), (-54, -22, 2), (30, -18, 2.5)):
        c.disc("#4f7fb5", x, y, radius)
    c.move(-48, 20, 14 * math.sin(2 * turn + 1))
    c.path("#0f2a52", "M -12,-4 C -4,34 24,60 54,66 C 46,38 32,12 16,-2")
    c.move_back()


def whale(phase=0.0):
    """The video's frames differ by `phase`, which comes full circle from 0 to 1."""
    turn = 2 * math.pi * phase
    c = Canvas()
    c.sky((96, 214, 228), (10, 62, 128))
    for ray, x in enumerate((40, 130, 235, 340)):
        sway = 16 * math.sin(turn + ray)
        c.path("#ffffff16", f"M {x},0 h 34 L {x + 10 + sway:.1f},474 h -96")
    for color, depth, shift in (("#ffffff40", 36, 2), ("#e6fbff", 18, 0)):
        crest = " ".join(f"{x},{depth + 6 * math.sin(x / 24 + 2 * turn + shift):.1f}" for x in range(0, WIDTH + 1, 6))
        c.path(color, f"M 0,0 L {crest} {WIDTH},0")
    chance = random.Random(3)
    for _ in range(16):
        c.move((chance.uniform(0, 460) + 460 * phase) % 460 - 20, chance.uniform(340, 410))
        c.path("#ffcf5c", "M 9,0 Q 1,-7 -6,-1 L -12,-5 -12,5 -6,1 Q 1,7 9,0")
        c.move_back()
    c.move(200, 226 + 14 * math.sin(turn), -6 + 4 * math.cos(turn))
    draw_whale_body(c, turn)
    c.move_back()
    for _ in range(14):
        rise = (chance.random() + 2 * phase) % 1
        c.disc("#ffffff80", 108 + chance.uniform(-26, 26) * rise, 176 - 160 * rise, 1.5 + 5 * rise)
    for x, height in ((20, 110), (42, 76), (64, 48), (352, 58), (378, 116), (402, 84)):
        sway = 12 * math.sin(2 * turn + x)
        c.line("#1fa58a", 7, f"M {x},470 C {x - 16},{470 - height * 0.4} {x + 16},{470 - height * 0.6} "
                             f"{x + sway:.1f},{470 - height}")
    c.path("#08244a", "M 0,450 C 70,430 130,464 210,456 S 350,432 420,450 V 474 H 0")
    c.caption("#0d7fb0", "GIANTS OF THE OCEAN", "Whale", "A blue whale grows up to 30 metres long.")
    return c


def rocket():
    c = Canvas()
    c.sky((10, 12, 44), (66, 52, 140))
    c.stars(120, 440, seed=4)
    c.disc("#f1ecdc", 336, 82, 44)
    for x, y, radius in ((320, 68, 10), (352, 98, 8), (352, 64, 5), (322, 102, 4)):
        c.disc("#d3ccb8", x, y, radius)
    c.disc("#f2a65a", 66, 104, 17)
    c.line("#ffe0b0", 3, "M 48,102 C 18,122 60,122 84,104 S 96,90 80,94")
    c.disc("#6fc3ff40", 250, 850, 462)
    c.disc("#2b7fd4", 250, 850, 450)
    c.path("#4cb782", "M 226,420 C 270,404 310,414 340,424 S 390,452 350,460 S 290,440 262,446 S 206,436 226,420")
    c.move(204, 226, 24)
    c.path("#ff6a2b", "M -24,92 C -44,140 -14,180 0,226 C 14,180 44,140 24,92")
    c.path("#ffd24a", "M -15,92 C -26,124 -8,150 0,178 C 8,150 26,124 15,92")
    c.path("#4a5068", "M -22,76 L -27,98 27,98 22,76")
    for side in (-1, 1):
        c.path("#e23d4b", f"M {36 * side},14 C {70 * side},36 {78 * side},76 {72 * side},116 "
                          f"C {60 * side},92 {46 * side},80 {28 * side},76")
    c.path("#f6f7fb", "M 0,-156 C 52,-104 54,4 31,82 H -31 C -54,4 -52,-104 0,-156")
    c.path("#d5daea", "M 0,-156 C 52,-104 54,4 31,82 H 14 C 32,4 30,-104 0,-156")
    c.path("#e23d4b", "M 0,-156 C 15,-141 26,-121 33,-98 Q 0,-88 -33,-98 C -26,-121 -15,-141 0,-156")
    c.line("#e23d4b", 8, "M 0,34 V 104")
    for color, x, y, radius in (("#4a5068", 0, -42, 23), ("#5ec8f2", 0, -42, 17), ("#d6f4ff", -6, -48, 5)):
        c.disc(color, x, y, radius)
    c.move_back()
    for color, drop in (("#c4c8e6", 0), ("#f6f7fb", 14)):
        for x, y, radius in ((8, 446, 40), (62, 452, 36), (112, 462, 34), (160, 470, 26), (196, 480, 20)):
            c.disc(color, x, y + drop, radius)
    c.caption("#c92f45", "THE WAY TO SPACE", "Rocket", "Staying in low orbit takes about 28,000 km/h.")
    return c


def whale_song():
    """Two gliding calls with their echoes."""
    samples = [0.0] * (VIDEO_SECONDS * SAMPLE_RATE)
    for start, seconds, low, high in ((0.1, 2.2, 150, 330), (3.0, 2.0, 290, 170)):
        angle, count = 0.0, int(seconds * SAMPLE_RATE)
        for i in range(count):
            t = i / count
            angle += 2 * math.pi * (low + (high - low) * math.sin(t * 2) + 3 * math.sin(t * 70)) / SAMPLE_RATE
            tone = math.sin(angle) + 0.4 * math.sin(2 * angle) + 0.15 * math.sin(3 * angle)
            for delay, gain in ((0.0, 0.3), (0.31, 0.12), (0.62, 0.05)):
                samples[int((start + delay) * SAMPLE_RATE) + i] += tone * gain * math.sin(math.pi * t) ** 2
    return samples


def lift_off():
    """Three beeps of a countdown, then a rumble that fades."""
    chance, rumble, samples = random.Random(5), 0.0, []
    for i in range(7 * SAMPLE_RATE):
        t = i / SAMPLE_RATE
        rumble += (chance.uniform(-1, 1) - rumble) * 0.04
        if t < 3:
            samples.append(0.25 * math.sin(2 * math.pi * 880 * t) * math.sin(math.pi * min(1, t % 1 / 0.15)))
        else:
            samples.append(2.4 * rumble * min(1, (t - 3) * 3) * (7 - t) / 4)
    return samples


def main():
    for draw in (volcano, whale, rocket):
        draw().save(OUT / f"{draw.__name__}.png")

    with tempfile.TemporaryDirectory() as folder:
        frames = VIDEO_SECONDS * VIDEO_FPS
        for frame in range(frames):
            whale(frame / frames).save(f"{folder}/{frame:03}.png")
        save_wave(whale_song(), f"{folder}/song.wav")
        ffmpeg("-r", VIDEO_FPS, "-i", f"{folder}/%03d.png", "-i", f"{folder}/song.wav", "-pix_fmt", "yuv420p",
               "-crf", 27, "-preset", "slow", "-b:a", "32k", OUT / "whale.mp4")
        save_wave(lift_off(), f"{folder}/lift-off.wav")
        ffmpeg("-i", f"{folder}/lift-off.wav", "-q:a", 1, OUT / "lift-off.ogg")


if __name__ == "__main__":
    main()
