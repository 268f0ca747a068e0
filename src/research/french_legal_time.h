// French legal time for the fixed-column research import: "LEGALI.FRA", the stretches of
// wall-clock time in which the French clocks stood elsewhere than the standard zone of
// the date (summer time from 1916 to 1945 and from 1976, the war years' Central European
// time). The table's windows carry their zone (common/legal_time_window.h); it comes with
// the program (data/LEGALI.FRA, made by tools/make_legali_fra.py).
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "common/legal_time_window.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

// The whole table from the program folder, or the Italian message naming the file (and
// the line of a damaged entry, with what is wrong) when it cannot serve the import.
std::variant<LegalTimeTable, std::string> ReadFrenchLegalTime(platform::FileChannels& files);

// The legal zone of a local date and time (hours.minutes of the clock) in hours.minutes,
// east negative, where a window of the table holds it; nothing elsewhere, where the
// standard zone of the date applies. The table must speak for the year (UncoveredYear).
std::optional<double> FrenchLegalZone(const LegalTimeTable& table, double day, double month, double year,
                                      double time_hm);

// What the import is refused with when the table cannot serve it: `why`, then what the
// import would get wrong.
std::string FrenchLegalTimeProblem(std::string_view why);

}  // namespace zephon
