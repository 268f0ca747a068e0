// The day table of the twelve/twenty-four-month forecast: for every day of the period,
// where Mars, Jupiter, Saturn, Uranus, Neptune and Pluto stand against the natal chart.
//
// On disk as "transiti.tmp", rebuilt by every forecast and left there afterwards (a
// forecast refused before its table is built leaves none):
// random access, record n = day n of the period (from 1), 81 bytes, each byte an
// unsigned number 0-255 (not a character):
//   byte 1      day of the month, 1-31
//   byte 2      month, 1-12
//   byte 3      year - 1900
//   bytes 4-81  six entries of 13 bytes, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto;
//               entry b begins at byte 4 + 13 (b - 1):
//                 1-12  TransitAspectCode of the body to natal point 1-12 (the chart
//                       set's order: Sun, Moon, Mercury, Venus, Mars, Ascendant,
//                       Midheaven, Jupiter, Saturn, Uranus, Neptune, Pluto)
//                 13    the natal house holding the body, 1-12; 0 when the natal cusps
//                       leave it in none
// The forecast writes the file once and reads its own copy in memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/chart_exchange_set.h"
#include "common/julian_day.h"
#include "reports/forecast/forecast_checks.h"

namespace zephon {
namespace platform {
class FileChannels;
}
class EphemerisReader;

inline constexpr int kTransitDayRecordLength = 81;
inline constexpr int kTransitBodies = 6;       // Mars .. Pluto
inline constexpr int kTransitNatalPoints = 12;  // Sun .. Pluto of the chart set
inline constexpr int kTransitYearOffset = 1900;

// The aspect of a transiting body to a natal point on one day, by the folded
// separation s (0-180), bounds included; the windows do not overlap.
enum class TransitAspectCode : std::uint8_t {
  AspectNone = 0,
  AspectConjunction = 1,  // 0-3
  AspectHard = 2,         // 44-46, 87-93, 134-136, 177-180
  AspectSoft = 3,         // 58-62, 117-123
};
TransitAspectCode TransitAspectOfSeparation(double separation_deg);

struct TransitPlanetEntry {
  std::array<TransitAspectCode, kTransitNatalPoints + 1> aspectCodes{};  // [natal point 1-12]
  int natalHouse = 0;
  friend bool operator==(const TransitPlanetEntry&, const TransitPlanetEntry&) = default;
};

struct TransitDayRecord {
  CalendarDate date;
  std::array<TransitPlanetEntry, kTransitBodies + 1> planets{};  // [body 1-6]
  friend bool operator==(const TransitDayRecord&, const TransitDayRecord&) = default;
};

std::string EncodeTransitDay(const TransitDayRecord& record);
// `bytes` holds one whole record (kTransitDayRecordLength bytes).
TransitDayRecord DecodeTransitDay(std::string_view bytes);

// Day n of the period at index n - 1.
using TransitDayTable = std::vector<TransitDayRecord>;

// The table of `days` days from day number first_day, against the natal points and
// cusps of chart 1; progress runs from 0 on the first day to 28 on the last. Every day
// is expected in "effe.dat" (checked beforehand).
TransitDayTable FillTransitDayTable(const GrafoChartSet& set, long first_day, int days, EphemerisReader& ephemeris,
                                    const ForecastProgress& progress);

// Replaces "transiti.tmp" with the table.
void WriteTransitDayTable(platform::FileChannels& files, const TransitDayTable& table);
// Deletes "transiti.tmp", closing its channel first.
void DeleteTransitDayTable(platform::FileChannels& files);

}  // namespace zephon
