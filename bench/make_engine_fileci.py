#!/usr/bin/env python3
"""Writes a "fileci" of mixed job records for the engine harness: natal charts, solar
returns and lunar returns in turn, births from 1900 to 2049 in Italian towns, returns
from 1990 to 2039. Deterministic: the same arguments give the same file. With "natal"
every record is a natal chart (for the report harness), of program CODE when it is given
(the transit graph's and the condition search's harnesses; 1 otherwise), drawn from SEED
when it is given (1 otherwise).

usage: make_engine_fileci.py COUNT [natal [CODE [SEED]]] > fileci
"""
import random
import sys

# name, longitude as hours.minutes+seconds of time (east negative), latitude degrees.minutes
TOWNS = [
    ("Roma", "-.4956", "41.54"), ("Milano", "-.3645", "45.28"), ("Napoli", "-.5700", "40.51"),
    ("Torino", "-.3046", "45.04"), ("Palermo", "-.5328", "38.07"), ("Venezia", "-.4912", "45.26"),
    ("Bolzano", "-.4521", "46.30"), ("Cagliari", "-.3636", "39.13"), ("Bari", "-1.0708", "41.07"),
]
NAMES = ["Mario Rossi", "Anna Bianchi", "Luca Verdi", "Giulia Neri", "Marco Gallo", "Sara Greco"]


def field(text, width):
    return str(text)[:width].ljust(width)


def record(rng, kind, code):
    name = rng.choice(NAMES)
    town, longitude, latitude = rng.choice(TOWNS)
    year = rng.randint(1900, 2049)
    day, month = rng.randint(1, 28), rng.randint(1, 12)
    hour, minutes, seconds = rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59)
    text = (field(f" {code}", 3) + field(name, 32) + field(town, 30) + field("", 1) + field(f"{day:02d}", 3) +
            field(f"{month:02d}", 3) + field(year, 5) + field(f"{hour:02d}", 3) + field(f"{minutes:02d}", 3) +
            field(f"{seconds:02d}", 3) + field("-1", 8) + field(longitude, 8) + field(latitude, 8))
    if kind == "natal":
        return text + " " * 65
    second_town, second_longitude, second_latitude = rng.choice(TOWNS)
    second_day = "" if kind == "solar" else f"{rng.randint(1, 28):02d}"
    second_month = "" if kind == "solar" else f"{rng.randint(1, 12):02d}"
    return (text + field(second_town, 30) + field(second_day, 3) + field(second_month, 3) +
            field(rng.randint(1990, 2039), 5) + field("-1", 8) + field(second_longitude, 8) +
            field(second_latitude, 8))


def main():
    args = sys.argv[1:]
    if not 1 <= len(args) <= 4 or not args[0].isdigit() or args[1:2] not in ([], ["natal"]) or \
            not all(a.isdigit() for a in args[2:]):
        sys.exit(__doc__)
    rng = random.Random(int(args[3]) if args[3:] else 1)
    kinds = ("natal",) if args[1:] else ("natal", "solar", "lunar")
    code = int(args[2]) if args[2:] else 1
    for n in range(int(args[0])):
        line = record(rng, kinds[n % len(kinds)], code)
        assert len(line) == 175, line
        sys.stdout.write(line)


main()
