// The windows of the legal-time tables: "LEGALI.ITA" (Italian summer time) and
// "LEGALI.FRA" (French legal time where it departs from the standard zone).
//
// A table is text read item by item (values separated by commas or line ends), one entry
// per window, entries in ascending order of year:
//   year, start day, start month, start time, end day, end month, end time[, zone]
// Times are local wall-clock times written h.mm and compared as hours + minutes / 100;
// both the start and the end minute lie inside the window. A year may have several
// entries, or none. The zone, in the tables that give one, is the legal zone inside the
// window in hours.minutes, east negative. Both tables come with the program (data/).
#pragma once

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

struct LegalTimeWindow {
  double year = 0;
  double start_day = 0;
  double start_month = 0;
  double start_time_hm = 0;  // hours.minutes of the local clock
  double end_day = 0;
  double end_month = 0;
  double end_time_hm = 0;
  double zone_hm = 0;  // only in the tables that give a zone
};

// True when the local date and time lie between the window's start and end, both
// included (the year is not compared).
bool IsInsideWindow(const LegalTimeWindow& window, double day, double month, double time_hm);

enum class WindowRead { Read, EndOfFile, Damaged };

// Reads the next entry of the table open on `channel`: seven values, eight `with_zone`.
// Damaged: the file ends inside the entry, or the entry is no plausible window (a date
// that does not exist, a clock time past 24.00, a zone beyond 14 hours).
WindowRead ReadLegalTimeWindow(platform::FileChannels& files, int channel, bool with_zone, LegalTimeWindow& window);

}  // namespace zephon
