// Daily position files of the centuries 1000 to 1899, "1000.dat" to "1800.dat".
//
// Layout: random access, 24-byte records numbered from 1, one a day at 0 h Greenwich;
// record r of a file holds the day whose Julian day at 0 h is base + r + 0.5.
//   bytes 1-2   Sun, (255 x byte1 + byte2) / 100 = degrees.minutes (base 255)
//   byte  3     Sun, seconds of arc
//   bytes 4-23  Moon, Mercury .. Pluto, lunar node, two bytes each as bytes 1-2
//   byte  24    retrograde flags, bit 0 Mercury .. bit 7 Pluto
// "1000.dat" starts on 31 December 999 (Gregorian), the Greenwich date of a birth on
// 1 January 1000 east of Greenwich. A missing file, a day before that or a record past
// the end of a file counts as a missing file: the positions of the series are kept.
// Nothing is reported.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zephon {

inline constexpr int kCenturyRecordLength = 24;

// The first year the century files hold: before it no chart is computed.
inline constexpr int kFirstCenturyFileYear = 1000;

struct CenturyRecordChoice {
  std::string fileName;  // "1000.dat" .. "1800.dat"
  double record = 0;     // 1-based
  bool nineteenthCentury = false;
};
// The file and record of a day number D = Fix(J); nothing from 2415020 on or before
// 2086301.
std::optional<CenturyRecordChoice> ChooseCenturyRecord(double day_number);

// Julian days at 0 h (the engine's second count) that bound the century step: from
// 31 December 999 (record 1 of "1000.dat") to the last day of 1899, and again after
// 1 January 2000, where no file holds the day and the step only withholds the
// latitudes of the listing, as the program always has.
inline constexpr double kCenturyStepFirstDay = 2086301;
inline constexpr double kCenturyStepEndDay = 2415021;
inline constexpr double kCenturyStepResumesAfterDay = 2451545;

// Whether the century step runs for the Julian day J at 0 h.
bool CenturyStepRuns(double julian_day_0h);

struct CenturyDay {
  std::array<double, 11> longitudes_deg{};  // Sun, Moon, Mercury .. Pluto, node
  unsigned retrogradeFlags = 0;
};
CenturyDay DecodeCenturyDay(std::string_view record);

// Linear interpolation along the shorter arc by the fraction of the day q, folded into
// 0-360 (exactly 360 stays).
double InterpolateCenturyLongitude(double today_deg, double tomorrow_deg, double day_fraction);

// The step on stage 1 of the chart points: reads the day of J and the next one,
// overwrites the longitudes of the Sun to the node, the motions of Mercury to Pluto
// (retrograde marks -1 or 0) and the Sun's and Moon's arc-minutes and seconds when it can.
// Returns latitudesWithheld.
bool ReadCenturyPositions(double julian_day_0h, double greenwich_time_h, std::array<double, 46>& chartPoints);

}  // namespace zephon
