// French legal time for the fixed-column research import: the standard zone of a birth
// date, and "LEGALI.FRA", the stretches of wall-clock time in which the French clocks
// stood elsewhere (summer time from 1916 to 1945 and from 1976, the war years' Central
// European time). The table's windows carry their zone (common/legal_time_window.h);
// it comes with the program (data/LEGALI.FRA, made by tools/make_legali_fra.py).
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/legal_time_window.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

struct FrenchLegalTime {
  std::vector<LegalTimeWindow> windows;  // in the table's order
};

// The whole table from the program folder, or the Italian message naming the file (and
// the damaged entry) when it cannot be read.
std::variant<FrenchLegalTime, std::string> ReadFrenchLegalTime(platform::FileChannels& files);

// The legal zone of a local date and time (hours.minutes of the clock) in hours.minutes,
// east negative, where a window of the table holds it; nothing elsewhere, where the
// standard zone of the date applies.
std::optional<double> FrenchLegalZone(const FrenchLegalTime& table, double day, double month, double year,
                                      double time_hm);

}  // namespace zephon
