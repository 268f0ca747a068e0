#!/usr/bin/env python3
"""Writes data/LEGALI.FRA, France's legal time where it departs from the standard zone
the fixed-column research import gives a date, from the tz database's Europe/Paris
history (python's zoneinfo over /usr/share/zoneinfo).

The import's standard zone: Greenwich time up to 16 September 1945, one hour east from
17 September 1945 (earlier dates keep their mean times and are not in the table). The
table lists, from 1916, every stretch of wall-clock time in which the French clocks
stood elsewhere: the summer times from 1916 to 1939, the war years from 1940 to 1945
(Central European time, its summer time and the double summer time of 1944-1945), the
last hours of 16 September 1945, and the summer times from 1976.

Each line: year, start day, start month, start time, end day, end month, end time, zone.
Times are the local wall clock as a birth certificate records it, written h.mm: the
start is the first minute of the stretch, the end its last minute. The zone is the
legal zone of the stretch in hours.minutes, east negative ("-2.00"). A stretch that
runs over the new year is split: it ends at 31/12 23.59 and starts again at 1/1 0.00.

Usage: tools/make_legali_fra.py [output path]   (default: data/LEGALI.FRA)
"""
import datetime
import pathlib
import sys
import zoneinfo

from legal_time import ONE_MINUTE, UTC, split_by_year, transitions, window_line, write_table

FIRST_YEAR = 1916
LAST_YEAR = 2049
PARIS = zoneinfo.ZoneInfo("Europe/Paris")
LAST_GREENWICH_DAY = datetime.date(1945, 9, 16)


def standard_offset(wall):
    hours = 0 if wall.date() <= LAST_GREENWICH_DAY else 1
    return datetime.timedelta(hours=hours)


def stretches():
    """(first minute, last minute, offset) in wall time where the clocks stood away from
    the standard zone, each of one offset."""
    start = datetime.datetime(FIRST_YEAR, 1, 1, tzinfo=UTC)
    end = datetime.datetime(LAST_YEAR + 1, 1, 2, tzinfo=UTC)
    changes = [start] + [instant for instant, _, _ in transitions(PARIS, start, end)] + [end]
    # The standard zone changes at midnight of 17 September 1945, wall time.
    midnight = datetime.datetime(1945, 9, 17, tzinfo=PARIS).astimezone(UTC)
    changes = sorted(set(changes + [midnight]))
    for first, following in zip(changes, changes[1:]):
        offset = first.astimezone(PARIS).utcoffset()
        wall_first = (first + offset).replace(tzinfo=None)
        if offset != standard_offset(wall_first):
            wall_last = (following + offset - ONE_MINUTE).replace(tzinfo=None)
            yield wall_first, wall_last, offset


def merged(pieces):
    """Joins stretches of one offset that follow each other without a gap."""
    current = None
    for first, last, offset in pieces:
        if current and current[2] == offset and current[1] + ONE_MINUTE == first:
            current = (current[0], last, offset)
            continue
        if current:
            yield current
        current = (first, last, offset)
    if current:
        yield current


def zone_text(offset):
    minutes = int(offset.total_seconds() // 60)
    return f"-{minutes // 60}.{minutes % 60:02d}"


def main():
    output = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "data/LEGALI.FRA")
    lines = []
    for first, last, offset in merged(stretches()):
        for a, b in split_by_year(first, last):
            if FIRST_YEAR <= a.year <= LAST_YEAR:
                lines.append(f"{window_line(a, b)},{zone_text(offset)}")
    write_table(output, lines)
    print(f"{output}: {len(lines)} stretches, {FIRST_YEAR}-{LAST_YEAR}")


if __name__ == "__main__":
    main()
