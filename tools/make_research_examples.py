#!/usr/bin/env python3
"""Writes the two example files of the research imports into docs/examples/:

- nati.dbf, a dBASE III+ table of six subjects for "IMPORTA DA FILE DORODIZ": seven
  character fields (name, date DD/MM/YYYY, time HH:MM:SS, zone abbreviation, place,
  latitude, longitude), the coordinates in each notation the import reads;
- famiglie.raw, a fixed-column file of two families for "IMPORTA DA FILE VIDARAZAVA":
  a heading line, then one subject a line (category in column 6, date and time from
  column 12, latitude from 28, longitude from 33).

Deterministic: running it again gives the same bytes.

Usage: tools/make_research_examples.py [output folder]   (default: docs/examples)
"""
import pathlib
import struct
import sys

DBF_FIELDS = [("NOME", 32), ("DATA", 10), ("ORA", 8), ("FUSO", 6), ("LUOGO", 30), ("LATITUDINE", 8),
              ("LONGITUDIN", 8)]
# name, date, local time, zone, place, latitude, longitude
DBF_SUBJECTS = [
    ("Mario Rossi", "05/12/1948", "09:05:30", "MET", "Roma", "41N54", "12E29"),
    ("Anna Bianchi", "12/04/1950", "14:30:00", "MET", "Milano", "45.28", "-9.11"),
    ("John Smith", "01/02/1962", "08:15:00", "GMT", "Londra", "51n30", "0w07"),
    ("Lucia Souza", "23/11/1971", "22:40:00", "BZT", "Rio de Janeiro", "22S54", "43W10"),
    ("Yuki Tanaka", "30/01/1985", "06:05:00", "JST", "Tokyo", "35N41", "-139.46G"),
    ("Paul Miller", "17/08/1999", "12:00:00", "EDT", "New York", "40,43", "74,00"),
]
# category, date DDMMYYYY, time HHMMSS, latitude, longitude (degrees, letter, minutes)
RAW_SUBJECTS = [
    ("M", "12031950", "083000", "48N50", "02E20"),
    ("F", "03111952", "214500", "48N50", "02E20"),
    ("S", "25061978", "101500", "45N45", "04E50"),
    ("D", "14021981", "033000", "43N18", "05E22"),
    ("M", "07091938", "160000", "44N50", "00W34"),
    ("F", "19051940", "050500", "44N50", "00W34"),
    ("D", "02121966", "120000", "47N13", "01W33"),
]


def dbf_bytes():
    header_length = 32 + 32 * len(DBF_FIELDS) + 1
    record_length = 1 + sum(width for _, width in DBF_FIELDS)
    # Version 3, last update 1 January 2024.
    out = bytearray(struct.pack("<BBBBiHH20x", 0x03, 124, 1, 1, len(DBF_SUBJECTS), header_length, record_length))
    for name, width in DBF_FIELDS:
        out += struct.pack("<11sc4xBB14x", name.encode("ascii"), b"C", width, 0)
    out += b"\x0d"
    for subject in DBF_SUBJECTS:
        out += b" " + b"".join(value.ljust(width)[:width].encode("cp1252")
                               for value, (_, width) in zip(subject, DBF_FIELDS))
    return bytes(out + b"\x1a")


def raw_text():
    lines = ["FAMIGLIE DI ESEMPIO: CATEGORIA IN COLONNA 6, DATA E ORA DALLA 12, COORDINATE DALLA 28"]
    for number, (category, date, time, latitude, longitude) in enumerate(RAW_SUBJECTS, start=1):
        lines.append(f"{number:05d}{category}     {date}{time}  {latitude}{longitude}")
    return "".join(line + "\r\n" for line in lines)


def main():
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) == 2 else "docs/examples")
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "nati.dbf").write_bytes(dbf_bytes())
    (folder / "famiglie.raw").write_bytes(raw_text().encode("ascii"))


if __name__ == "__main__":
    main()
