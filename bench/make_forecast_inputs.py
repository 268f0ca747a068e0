#!/usr/bin/env python3
"""Writes the inputs of the forecast harness into FOLDER: a "fileci" of COUNT natal
records of program CODE as the input window writes them (births 1900-2049 in Italian
towns, the forecast's day or year drawn from the birth year to the end of "effe.dat"; for
the whole life a five-year span of the period list that the file holds whole; for 19
and 20 a month up to 2098, for 20 a group of 3 or 4 charts), and libraries of realistic
size for the code when FOLDER has none ("testi.ok": as many paragraphs of eight lines of
prose as data/dati2.sys asks for; "vita2.txt", and for 19 and 20 each of their
libraries: prose of the library's size, with its paragraphs). Deterministic: the same
arguments give the same files.

With SEED the subjects are drawn from that seed instead of the code's own, so that
other subjects can be had for the same code.

usage: make_forecast_inputs.py CODE COUNT FOLDER [SEED]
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
    elif code in (19, 20):
        # The month forecast's lunar search and the two-year walk stay inside "effe.dat".
        charts = field(rng.choice((3, 4)), 3) if code == 20 else field("", 3)
        second = charts + field(rng.randint(1, 12), 3) + field(rng.randint(max(year, 1900), 2098), 5)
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


def period_libraries(code):
    """The libraries of the month (19) and twelve/twenty-four-month (20) forecasts, with
    their paragraph counts."""
    if code == 20:
        counts = {"premess1.730": 2, "prevfina.730": 2, "SOLCASRS.730": 12, "ASCCASRS.730": 12,
                  "stecase.730": 12, "COMBIN.730": 20, "COMBIN2.730": 20}
        counts.update({p + "CASE.730": 12 for p in ("Mar", "Gio", "Sat", "Ura")})
        counts.update({p + e: 12 for p in ("Mar", "Gio", "Sat", "Ura", "Net", "Plu") for e in ("CO.730", "CA.730", "BA.730")})
        return counts
    counts = {"premessa.30": 1, "prologo.30": 10, "ASCERIV.30": 12, "SOLERIV.30": 12, "stelcasa.30": 12}
    counts.update({b + "CASA.30": 12 for b in ("Sole", "Luna", "Merc", "Vene", "Mart", "Giov")})
    counts.update({b + "ASP.30": 36 for b in ("Sole", "Luna", "Merc", "Vene", "Mart", "Giov")})
    counts.update({p + s: 16 for p in ("ASC", "SOL") for s in ("PRI.30", "SEC.30", "SES.30", "DEC.30", "DOD.30")})
    return counts


def main():
    if len(sys.argv) not in (4, 5) or not all(a.isdigit() for a in sys.argv[1:3] + sys.argv[4:]):
        sys.exit(__doc__)
    code, count, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) == 5 else code)
    with open(os.path.join(folder, "fileci"), "w", newline="") as f:
        for _ in range(count):
            record = natal_record(rng, code)
            assert len(record) == 175, record
            f.write(record)
    if code == 24 and not os.path.exists(os.path.join(folder, "testi.ok")):
        rules = os.path.join(os.path.dirname(__file__), "..", "data", "dati2.sys")
        with open(os.path.join(folder, "testi.ok"), "w", newline="") as f:
            f.write(one_day_library(rng, rules))
    pair_library = os.path.join(folder, "vita2.txt")
    if code == 22 and not os.path.exists(pair_library):
        with open(pair_library, "w", newline="") as f:
            f.write("".join(paragraph(rng) + f"FINE {n}\r\n" for n in range(1, 2971)))
    if code in (19, 20):
        # The shipped libraries stay; any missing one gets prose of its size.
        present = {name.lower() for name in os.listdir(folder)}
        for name, count in period_libraries(code).items():
            if name.lower() not in present:
                with open(os.path.join(folder, name), "w", newline="") as f:
                    f.write("".join(paragraph(rng) + f"FINE {n}\r\n" for n in range(1, count + 1)))


main()
