#!/usr/bin/env python3
"""Draws the pictures of the start-up window: "800X600.bmp" (a zodiac wheel on a night
sky) and "SFONDO.BMP" (the small tile laid over the window's background).

Usage: tools/make_startup_pictures.py DATA_FOLDER
Plain Python, no libraries: the pictures are computed pixel by pixel and written as
uncompressed 24-bit BMP files.
"""
import math
import random
import struct
import sys
from pathlib import Path

# Element colours of the twelve signs, from Aries: fire, earth, air, water.
ELEMENT_COLOURS = [(196, 62, 52), (84, 140, 72), (226, 190, 70), (58, 104, 178)]


def write_bmp(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b), y counted from the top."""
    row_size = (width * 3 + 3) & ~3
    rows = bytearray()
    for y in range(height - 1, -1, -1):  # BMP rows go bottom-up
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    Path(path).write_bytes(header + info + rows)


def blend(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def zodiac_wheel(width=800, height=600):
    cx, cy = width / 2, height / 2
    outer, sign_ring, inner, hub = 270.0, 215.0, 150.0, 28.0
    rng = random.Random(1900)
    stars = {(rng.randrange(width), rng.randrange(height)) for _ in range(700)}

    def pixel(x, y):
        dx, dy = x + 0.5 - cx, cy - (y + 0.5)
        r = math.hypot(dx, dy)
        # Longitude counter-clockwise from the left, Aries rising, as on a chart.
        lon = (math.degrees(math.atan2(dy, dx)) + 180.0) % 360.0
        sky = blend((10, 14, 40), (36, 30, 84), min(r / 500.0, 1.0))
        if r > outer + 2:
            return (230, 230, 250) if (x, y) in stars else sky
        if abs(r - outer) <= 2 or abs(r - sign_ring) <= 1.2 or abs(r - inner) <= 1.2:
            return (235, 215, 150)
        if sign_ring < r < outer:
            sign = int(lon // 30)
            if (lon % 30) < 0.45 or (lon % 30) > 29.55:
                return (235, 215, 150)
            # Degree ticks along the inner edge of the sign band.
            tick = 10 if lon % 10 < 0.35 else (6 if lon % 5 < 0.35 else (3 if lon % 1 < 0.25 else 0))
            if tick and r < sign_ring + tick:
                return (235, 215, 150)
            shade = 0.75 + 0.25 * (r - sign_ring) / (outer - sign_ring)
            return blend((0, 0, 0), ELEMENT_COLOURS[sign % 4], shade)
        if inner < r < sign_ring:
            house_line = (lon % 30) < 0.3
            return (180, 170, 200) if house_line else blend(sky, (70, 60, 120), 0.5)
        # The inner disc: aspect lines of a sample chart and the hub.
        if r <= hub:
            return (235, 215, 150) if abs(r - hub) <= 1.2 else (24, 22, 60)
        for a, b, colour in ASPECT_LINES:
            if distance_to_chord(dx, dy, a, b, inner) < 1.0:
                return colour
        return blend(sky, (20, 18, 52), 0.6)

    return pixel


def chord_end(lon_deg, radius):
    angle = math.radians(lon_deg - 180.0)
    return radius * math.cos(angle), radius * math.sin(angle)


def distance_to_chord(px, py, lon_a, lon_b, radius):
    ax, ay = chord_end(lon_a, radius)
    bx, by = chord_end(lon_b, radius)
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy))


RED, BLUE, GREEN = (214, 70, 70), (80, 130, 230), (90, 190, 110)
ASPECT_LINES = [
    (12, 132, BLUE), (132, 252, BLUE), (252, 12, BLUE),  # a grand trine
    (40, 130, RED), (130, 220, RED), (220, 310, RED), (310, 40, RED),  # a grand cross
    (75, 135, GREEN), (195, 255, GREEN),  # two sextiles
]


def tile(size=32):
    def pixel(x, y):
        wave = math.sin(2 * math.pi * x / size) * math.sin(2 * math.pi * y / size)
        return blend((200, 200, 206), (214, 214, 222), 0.5 + 0.5 * wave)

    return pixel


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "data")
    write_bmp(folder / "800X600.bmp", 800, 600, zodiac_wheel())
    write_bmp(folder / "SFONDO.BMP", 32, 32, tile())


if __name__ == "__main__":
    main()
