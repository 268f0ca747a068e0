"""What the legal-time table makers share: the changes of a zone's UTC offset as the tz
database gives them (python's zoneinfo over /usr/share/zoneinfo), found to the minute,
and the way the tables write their windows."""
import datetime

UTC = datetime.timezone.utc
ONE_MINUTE = datetime.timedelta(minutes=1)


def transitions(zone, start, end):
    """Yields (utc instant, offset before, offset after) for each change of the zone's
    offset between start and end, found day by day and then narrowed to the minute."""

    def offset_at(instant):
        return instant.astimezone(zone).utcoffset()

    day = datetime.timedelta(days=1)
    t = start
    while t < end:
        before, after = offset_at(t), offset_at(t + day)
        if before != after:
            low, high = t, t + day
            while high - low > ONE_MINUTE:
                middle = low + (high - low) / 2
                middle = middle.replace(second=0, microsecond=0)
                if middle <= low:
                    middle = low + ONE_MINUTE
                if offset_at(middle) == before:
                    low = middle
                else:
                    high = middle
            yield high, before, offset_at(high)
        t += day


def split_by_year(first, last):
    """A window in wall time, split where it runs across a new year: it ends on 31/12 at
    23.59 and starts again on 1/1 at 0.00."""
    while first.year < last.year:
        yield first, datetime.datetime(first.year, 12, 31, 23, 59)
        first = datetime.datetime(first.year + 1, 1, 1, 0, 0)
    yield first, last


def clock(moment):
    """A wall-clock time as the tables write it, h.mm."""
    return f"{moment.hour}.{moment.minute:02d}"


def window_line(first, last):
    """year,start day,start month,start time,end day,end month,end time"""
    return f"{first.year},{first.day},{first.month},{clock(first)},{last.day},{last.month},{clock(last)}"


def write_table(output, lines):
    output.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))
