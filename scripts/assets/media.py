"""Writes sound and video files for the scripts beside it."""

import struct
import subprocess
import wave

SAMPLE_RATE = 22050


def save_wave(samples, file):
    with wave.open(str(file), "wb") as sound:
        sound.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        sound.writeframes(b"".join(struct.pack("<h", round(32767 * max(-1, min(1, s)))) for s in samples))


def ffmpeg(*arguments):
    *options, output = map(str, arguments)
    subprocess.run(["ffmpeg", "-v", "error", "-y", *options, "-fflags", "+bitexact", output], check=True)
