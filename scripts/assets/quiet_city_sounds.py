#!/usr/bin/env python3
"""Makes the four noises of the quiet city, each a loop without a seam.

Needs ffmpeg. The results are committed; run this only to change them.
"""

import math
import random
import tempfile
from pathlib import Path

from media import SAMPLE_RATE, ffmpeg, save_wave

OUT = Path(__file__).resolve().parents[2] / "scenes/quiet-city/sounds"
LOOP_SECONDS = 4
LENGTH = LOOP_SECONDS * SAMPLE_RATE


def sine(hertz, t):
    return math.sin(2 * math.pi * hertz * t)


def hiss(brightness, seed):
    """Noise through a low-pass filter that has been round the loop once, so that its ends meet."""
    chance = random.Random(seed)
    white, level, samples = [chance.uniform(-1, 1) for _ in range(LENGTH)], 0.0, []
    for value in white * 2:
        level += (value - level) * brightness
        samples.append(level)
    return samples[LENGTH:]


def mix(samples, start, seconds, sound):
    """Adds `sound(t)`; what runs over the loop's end comes back at its beginning."""
    for i in range(int(seconds * SAMPLE_RATE)):
        fade = min(1, i / 60, (seconds * SAMPLE_RATE - i) / 200)
        samples[(int(start * SAMPLE_RATE) + i) % LENGTH] += fade * sound(i / SAMPLE_RATE)


def dog():
    """Each bark is a hoarse, falling tone, shaped by the two resonances of a throat."""
    samples, breath, seconds = [0.0] * LENGTH, hiss(0.35, seed=1), 0.2

    def bark(t, pitch):
        cycles = pitch * (t - 1.1 * t * t)
        mouth = 450 + 500 * math.sin(math.pi * (t / seconds) ** 0.6)
        voice = sum(sine(k, cycles) * (math.exp(-((k * pitch - mouth) / 330) ** 2) +
                                       0.4 * math.exp(-((k * pitch - 1700) / 450) ** 2)) for k in range(1, 9))
        rough = breath[int(t * SAMPLE_RATE)]
        return (voice * (1 + 1.5 * rough) + rough) * math.sin(math.pi * (t / seconds) ** 0.45) ** 2

    for start, pitch in ((0.1, 340), (0.45, 320), (1.7, 360), (2.0, 345), (2.32, 315), (3.3, 330)):
        mix(samples, start, seconds, lambda t: bark(t, pitch))
    return samples


def party():
    """Two bars of dance music."""
    samples, cymbal = [0.0] * LENGTH, hiss(0.9, seed=2)
    for beat, bass in enumerate((110, 110, 131, 131, 98, 98, 147, 131)):
        start = beat / 2
        mix(samples, start, 0.25, lambda t: sine(50, t - 0.1 * math.exp(-35 * t)) * math.exp(-12 * t))
        mix(samples, start + 0.25, 0.08, lambda t: 0.3 * cymbal[int(t * SAMPLE_RATE)] * math.exp(-50 * t))
        mix(samples, start + 0.25, 0.2, lambda t: 0.3 * sum(sine(k * bass, t) / k for k in range(1, 6)))
        for eighth, interval in enumerate((4, 6) if beat % 2 else (8, 6)):
            mix(samples, start + eighth / 4, 0.2, lambda t: 0.2 * sine(bass * interval, t) * math.exp(-10 * t))
    return samples


def generator():
    """A one-cylinder engine that fires 25 times a second."""
    samples = []
    for i, exhaust in enumerate(hiss(0.2, seed=3)):
        t = i / SAMPLE_RATE
        since_firing = t % (1 / 25)
        samples.append((sine(130, since_firing) + 2.5 * exhaust) * math.exp(-90 * since_firing) + 0.1 * sine(100, t))
    return samples


def air_conditioner():
    """The rush of a fan over the hum of the mains."""
    return [air * (1 + 0.25 * sine(9, i / SAMPLE_RATE)) + 0.08 * sine(100, i / SAMPLE_RATE) +
            0.04 * sine(300, i / SAMPLE_RATE) for i, air in enumerate(hiss(0.1, seed=4))]


def main():
    with tempfile.TemporaryDirectory() as folder:
        for make in (dog, party, generator, air_conditioner):
            samples = make()
            gain = 0.8 / max(map(abs, samples))
            save_wave([sample * gain for sample in samples], f"{folder}/loop.wav")
            ffmpeg("-i", f"{folder}/loop.wav", "-q:a", 1, OUT / f"{make.__name__.replace('_', '-')}.ogg")


if __name__ == "__main__":
    main()
