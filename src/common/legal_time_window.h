// The legal-time tables: "LEGALI.ITA" (Italian summer time) and "LEGALI.FRA" (French
// legal time where it departs from the standard zone). Both come with the program (data/).
//
// A table is text, one entry per line (CR LF, LF or CR), its values separated by commas;
// blank lines are passed over. One entry per window, entries in ascending order of year:
//   year, start day, start month, start time, end day, end month, end time[, zone]
// Times are local wall-clock times written h.mm and compared as hours + minutes / 100;
// both the start and the end minute lie inside the window, and the end comes after the
// start within the year. A year may have several entries, or none: none means no legal
// time that year. The zone, in the tables that give one, is the legal zone inside the
// window in hours.minutes, east negative.
//
// A table speaks for the years up to that of its last entry (before its first entry no
// legal time was kept); a table cut short says nothing of the years after its end, and a
// birth of such a year must not be taken as one without legal time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

struct LegalTimeTable {
  std::string file_name;
  std::vector<LegalTimeWindow> windows;  // in the table's order
  double last_year = 0;                  // the year of the last entry
  int last_line = 0;                     // the line that holds it
};

// True when the local date and time lie between the window's start and end, both
// included (the year is not compared).
bool IsInsideWindow(const LegalTimeWindow& window, double day, double month, double time_hm);

// The whole table `file_name` of the program folder, read on `channel` (closed again):
// seven values an entry, eight `with_zone`. Or why it cannot serve, naming the file and,
// for a damaged entry, its line and what is wrong with it:
//   Il file LEGALI.FRA manca
//   Il file LEGALI.FRA è danneggiato alla riga 63 ("1O" non è un numero)
// Damaged: a value that is not a number, too few or too many values, a date that does
// not exist, a clock time past 24.00, a zone beyond 14 hours, an end that does not come
// after the start, a year below the one before it.
std::variant<LegalTimeTable, std::string> ReadLegalTimeTable(platform::FileChannels& files, int channel,
                                                             std::string_view file_name, bool with_zone);

// The first window of the table that holds the local moment; nothing when none does.
const LegalTimeWindow* FindLegalTimeWindow(const LegalTimeTable& table, double day, double month, double year,
                                           double time_hm);

// Nothing when the table speaks for `year`; else why not, naming the file and where it
// ends: Il file LEGALI.ITA finisce alla riga 30 con il 1945 e non dice nulla del 1978
std::optional<std::string> UncoveredYear(const LegalTimeTable& table, double year);

}  // namespace zephon
