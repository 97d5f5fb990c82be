#!/usr/bin/env python3
# Draws the sample picture that scripts/run turns into a theme on a machine without a display:
# a wide summer evening (sky, low sun, hills), 1400 x 140, written as an 8-bit RGB PNG.
# Rerun to redraw: python3 tools/draw_sample.py [OUT.png]
import math
import pathlib
import struct
import sys
import zlib

WIDTH, HEIGHT = 1400, 140
SUN_X, SUN_Y, SUN_RADIUS = 1120, 96, 60


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def sky(y):
    t = y / (HEIGHT - 1)
    if t < 0.6:
        return mix((0x8E, 0xC0, 0xEE), (0xF4, 0xD3, 0xB0), t / 0.6)
    return mix((0xF4, 0xD3, 0xB0), (0xFB, 0xE3, 0x9A), (t - 0.6) / 0.4)


def hill_top(x):
    # Rolling hills: two slow waves and a faster one, between rows 90 and 118.
    return 104 + 8 * math.sin(x / 97.0) + 5 * math.sin(x / 41.0 + 1.3) + 2 * math.sin(x / 13.0)


def pixel(x, y):
    if y >= hill_top(x):
        shade = min(1.0, (y - hill_top(x)) / 30.0)
        return mix((0x8C, 0xB8, 0x6A), (0x5E, 0x8A, 0x45), shade)
    colour = sky(y)
    distance = math.hypot(x - SUN_X, y - SUN_Y) / SUN_RADIUS
    if distance < 1.0:
        glow = (1.0 - distance) ** 1.5
        colour = mix(colour, (255, 244, 200), min(1.0, glow * 1.6))
    return colour


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "samples" / "evening.png"
    rows = [bytes(v for x in range(WIDTH) for v in pixel(x, y)) for y in range(HEIGHT)]
    out.write_bytes(png(WIDTH, HEIGHT, rows))
    print(out)


if __name__ == "__main__":
    main()
