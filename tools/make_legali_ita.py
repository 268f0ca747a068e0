#!/usr/bin/env python3
"""Writes data/LEGALI.ITA, Italy's summer-time windows year by year, from the tz
database's Europe/Rome history (python's zoneinfo over /usr/share/zoneinfo).

Each line: year, start day, start month, start time, end day, end month, end time.
Times are the local wall clock as a birth certificate records it, written h.mm:
the start is the first summer-time minute after the clocks went forward, the end the
last summer-time minute before they went back. A window that runs over the new year
is split: it ends at 31/12 23.59 and starts again at 1/1 0.00.

Usage: tools/make_legali_ita.py [output path]   (default: data/LEGALI.ITA)
"""
import datetime
import pathlib
import sys
import zoneinfo

from legal_time import ONE_MINUTE, UTC, split_by_year, transitions, window_line, write_table

FIRST_YEAR = 1916
LAST_YEAR = 2049
STANDARD_OFFSET = datetime.timedelta(hours=1)
ROME = zoneinfo.ZoneInfo("Europe/Rome")


def summer_windows():
    """Summer-time windows as (first summer minute, last summer minute) in wall time."""
    start = datetime.datetime(FIRST_YEAR - 1, 12, 1, tzinfo=UTC)
    end = datetime.datetime(LAST_YEAR + 1, 1, 2, tzinfo=UTC)
    window_start = None
    for instant, before, after in transitions(ROME, start, end):
        if before <= STANDARD_OFFSET < after:
            window_start = (instant + after).replace(tzinfo=None)
        elif after <= STANDARD_OFFSET < before and window_start is not None:
            yield window_start, (instant + before - ONE_MINUTE).replace(tzinfo=None)
            window_start = None
    if window_start is not None:
        raise SystemExit("summer time still in force at the end of the table")


def main():
    output = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "data/LEGALI.ITA")
    lines = []
    for first, last in summer_windows():
        for a, b in split_by_year(first, last):
            if FIRST_YEAR <= a.year <= LAST_YEAR:
                lines.append(window_line(a, b))
    write_table(output, lines)
    print(f"{output}: {len(lines)} windows, {FIRST_YEAR}-{LAST_YEAR}")


if __name__ == "__main__":
    main()
