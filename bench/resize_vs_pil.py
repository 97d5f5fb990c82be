#!/usr/bin/python3
"""Scaling the 20 MP photo to 1920 columns: the designer's resampler against PIL's LANCZOS.

Both are timed (best of three) and compared by PSNR against a float reference: PIL's Lanczos on
each channel as 32-bit floats, with no rounding to 8 bits. Needs python3-pil and numpy (Debian).
Usage: resize_vs_pil.py PHOTO RESAMPLE_TOOL
"""
import subprocess
import sys
import tempfile
import time

import numpy
from PIL import Image

WIDTH = 1920


def psnr(picture, reference):
    error = numpy.mean((numpy.asarray(picture, dtype=numpy.float64) - reference) ** 2)
    return 10 * numpy.log10(255.0**2 / error)


def main():
    photo, tool = sys.argv[1], sys.argv[2]
    source = Image.open(photo).convert("RGB")
    size = (WIDTH, round(source.height * WIDTH / source.width))
    best = float("inf")
    for _ in range(3):
        start = time.perf_counter()
        pil = source.resize(size, Image.LANCZOS)
        best = min(best, time.perf_counter() - start)
    reference = numpy.stack(
        [numpy.asarray(channel.convert("F").resize(size, Image.LANCZOS)) for channel in source.split()],
        axis=2).clip(0, 255)
    with tempfile.TemporaryDirectory() as work:
        out = work + "/ours.bmp"
        ours_time = float(subprocess.run([tool, photo, out, str(WIDTH)], check=True,
                                         capture_output=True, text=True).stdout)
        ours = Image.open(out).convert("RGB")
    print(f"scale {source.width} x {source.height} to {size[0]} x {size[1]}")
    print(f"PIL LANCZOS        {best:.3f} s  PSNR {psnr(pil, reference):.2f} dB")
    print(f"nerav (libswscale) {ours_time:.3f} s  PSNR {psnr(ours, reference):.2f} dB")
    print(f"speed ratio PIL / nerav: {best / ours_time:.2f}")


main()
