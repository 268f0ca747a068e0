// The days on which the Moon comes back to a subject's natal longitude, picked from the
// daily ephemeris for the one-month forecast: each becomes the start date from which
// the engine computes a lunar return exactly. Only days are picked, no hours.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/julian_day.h"

namespace zephon {

class EphemerisReader;

// Entries 1 to 5 hold the hits, latest first; entry 0 is never used. An entry above the
// last hit of a search keeps what an earlier search of the same run left there.
struct LunarHitTable {
  std::array<CalendarDate, 6> hits{};
  int count = 0;  // hits of the last search
};

// The Moon at a moment given in the ephemeris's time scale, interpolated between the
// records (each taken as noon of its day): 0 <= result < 360. Nothing when a needed day
// is not in the file.
std::optional<double> ReferenceMoonLongitude(EphemerisReader& ephemeris, const CalendarDate& date,
                                             double hours, double minutes);

struct LunarSearchOutcome {
  bool complete = false;  // three hits or more, every day of the walk in the file
  std::string message;    // for the operator when not complete
};

// Walks back from 54 days after the 1st of month/year to 30 days before it, recording each
// day whose Moon lies within 8 degrees of reference_lon_deg (the next day of the walk is
// then skipped) and stopping at the first hit dated in the month before the typed one.
// A span that "effe.dat" does not hold whole is not walked: the message names its first
// missing day and the table is left as it was.
LunarSearchOutcome SearchLunarReturnDays(EphemerisReader& ephemeris, int month, int year,
                                         double reference_lon_deg, LunarHitTable& table);

}  // namespace zephon
