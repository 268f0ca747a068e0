#!/usr/bin/env python3
"""Writes a dBASE III+ research collection for the research harness: COUNT subjects with
the seven character fields the import reads (name, date DD/MM/YYYY, time HH:MM:SS, zone
abbreviation, place, latitude and longitude in degrees.minutes, east negative), births
from 1800 to 2020 in European towns, every tenth record marked deleted (the import takes
it all the same). Deterministic: the same count gives the same file.

usage: make_research_dbf.py COUNT > collection.dbf
"""
import random
import struct
import sys

FIELDS = [("NOME", 32), ("DATA", 10), ("ORA", 8), ("FUSO", 6), ("LUOGO", 30), ("LATITUDINE", 8),
          ("LONGITUDIN", 8)]
# place, zone abbreviation, latitude, longitude (degrees.minutes, east negative)
TOWNS = [
    ("Roma", "MET", "41.54", "-12.29"), ("Milano", "MET", "45.28", "-9.11"), ("Napoli", "MET", "40.51", "-14.15"),
    ("Parigi", "GMT", "48.50", "-2.20"), ("Londra", "GMT", "51.30", ".07"), ("Berlino", "MET", "52.31", "-13.24"),
    ("Atene", "EET", "37.58", "-23.43"), ("Lisbona", "GMT", "38.43", "9.08"), ("Cagliari", "ROMA", "39.13", "-9.07"),
]
NAMES = ["Mario Rossi", "Anna Bianchi", "Luca Verdi", "Giulia Neri", "Marco Gallo", "Sara Greco"]


def text(value, width):
    return str(value)[:width].ljust(width).encode("cp1252")


def record(rng, number):
    town, zone, latitude, longitude = rng.choice(TOWNS)
    year = rng.randint(1800, 2020)
    values = [rng.choice(NAMES), f"{rng.randint(1, 28):02d}/{rng.randint(1, 12):02d}/{year}",
              f"{rng.randint(0, 23):02d}:{rng.randint(0, 59):02d}:{rng.randint(0, 59):02d}", zone, town, latitude,
              longitude]
    flag = b"*" if number % 10 == 9 else b" "
    return flag + b"".join(text(value, width) for value, (_, width) in zip(values, FIELDS))


def main():
    if len(sys.argv) != 2 or not sys.argv[1].isdigit():
        sys.exit(__doc__)
    count = int(sys.argv[1])
    rng = random.Random(1)
    header_length = 32 + 32 * len(FIELDS) + 1
    record_length = 1 + sum(width for _, width in FIELDS)
    out = bytearray(struct.pack("<BBBBiHH20x", 0x03, 124, 1, 1, count, header_length, record_length))
    for name, width in FIELDS:
        out += struct.pack("<11sc4xBB14x", name.encode("ascii"), b"C", width, 0)
    out += b"\x0d"
    for number in range(count):
        out += record(rng, number)
    out += b"\x1a"
    sys.stdout.buffer.write(out)


if __name__ == "__main__":
    main()
