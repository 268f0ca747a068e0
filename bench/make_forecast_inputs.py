#!/usr/bin/env python3
"""Writes the inputs of the forecast harness into FOLDER: a "fileci" of COUNT natal
records of program CODE as the input window writes them (births 1900-2049 in Italian
towns, the forecast's day or year drawn from the birth year to the end of "effe.dat"; for
the whole life a five-year span of the period list that the file holds whole), and
libraries of realistic size for the code ("testi.ok": as many paragraphs of eight lines
of prose as data/dati2.sys asks for; "vita2.txt", when FOLDER has none: its 2970
paragraphs). Deterministic: the same arguments give the same files.

usage: make_forecast_inputs.py CODE COUNT FOLDER
"""
import os
import random
import sys

TOWNS = [
    ("Roma", "-.4956", "41.54"), ("Milano", "-.3645", "45.28"), ("Napoli", "-.5700", "40.51"),
    ("Torino", "-.3046", "45.04"), ("Palermo", "-.5328", "38.07"), ("Venezia", "-.4912", "45.26"),
    ("Bolzano", "-.4521", "46.30"), ("Cagliari", "-.3636", "39.13"), ("Bari", "-1.0708", "41.07"),
]
NAMES = ["Mario Rossi", "Anna Bianchi", "Luca Verdi", "Giulia Neri", "Marco Gallo", "Sara Greco"]
WORDS = ("oggi la giornata porta energia nuova nei rapporti con chi ti sta vicino e ti invita "
         "a scegliere con calma le parole giuste senza fretta ne' timore").split()


def field(text, width):
    return str(text)[:width].ljust(width)


def natal_record(rng, code):
    town, longitude, latitude = rng.choice(TOWNS)
    day, month, year = rng.randint(1, 28), rng.randint(1, 12), rng.randint(1900, 2049)
    text = (field(f" {code}", 3) + field(rng.choice(NAMES), 32) + field(town, 30) + field("", 1) +
            field(day, 3) + field(month, 3) + field(year, 5) + field(rng.randint(0, 23), 3) +
            field(rng.randint(0, 59), 3) + field(rng.randint(0, 59), 3) + field("-1", 8) +
            field(longitude, 8) + field(latitude, 8) + field("", 30))
    forecast_year = rng.randint(year, 2100)
    if code == 22:
        # The period list offers the spans year, year + 5 .. year + 100; "effe.dat" ends
        # with 2100, so a span must start by 2095.
        forecast_year = year + 5 * rng.randint(0, min(20, (2095 - year) // 5))
    if code == 21:
        forecast_year = rng.randint(year, 2099)
    if code in (21, 24):
        second = field(rng.randint(1, 28), 3) + field(rng.randint(1, 12), 3) + field(forecast_year, 5)
    else:
        second = field("", 3) + field("", 3) + field(forecast_year, 5)
    return text + second + field("", 24)


def paragraph(rng):
    lines = []
    for _ in range(8):
        line = ""
        while len(line) < 55:
            line += rng.choice(WORDS) + " "
        lines.append(line.strip().capitalize())
    return "\r\n".join(lines) + "\r\n\r\n"


def one_day_library(rng, rules_path):
    with open(rules_path, "rb") as f:
        numbers = [int(line) for line in f.read().split(b"\r\n")[:348]]
    count = 3 + sum(numbers[3::4])
    return "".join(paragraph(rng) + f"FINE {n}\r\n" for n in range(1, count + 1))


def main():
    if len(sys.argv) != 4 or not sys.argv[1].isdigit() or not sys.argv[2].isdigit():
        sys.exit(__doc__)
    code, count, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rng = random.Random(code)
    with open(os.path.join(folder, "fileci"), "w", newline="") as f:
        for _ in range(count):
            record = natal_record(rng, code)
            assert len(record) == 175, record
            f.write(record)
    if code == 24:
        rules = os.path.join(os.path.dirname(__file__), "..", "data", "dati2.sys")
        with open(os.path.join(folder, "testi.ok"), "w", newline="") as f:
            f.write(one_day_library(rng, rules))
    pair_library = os.path.join(folder, "vita2.txt")
    if code == 22 and not os.path.exists(pair_library):
        with open(pair_library, "w", newline="") as f:
            f.write("".join(paragraph(rng) + f"FINE {n}\r\n" for n in range(1, 2971)))


main()
