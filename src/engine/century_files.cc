/*
 * Replaces computed positions with those read from the daily files, interpolated to the hour.
 * ReadCenturyPositions finds the records of the day and the next one through ChooseCenturyRecord,
 * decodes both, and moves each longitude along by the fraction of the day. The longitudes are
 * written once both records are in hand, so a failed read leaves them as they were.
 */
#include "engine/century_files.h"

#include <cmath>

#include "common/chart_state.h"
#include "common/numeric.h"
#include "engine/solar_theory.h"
#include "platform/files.h"

namespace zephon {
namespace {

struct CenturyRange {
  const char* fileName;
  double firstDay;   // D from
  double endDay;     // D below
  double baseDay;    // record r holds base + r + 0.5
};

// Each range ends where the next begins, and each base is one less than the first day, so that day
// is record 1: day 2305447 is record 1 of "1600.dat".
constexpr CenturyRange kCenturies[] = {
    {"1000.dat", 2086301, 2122832, 2086300}, {"1100.dat", 2122832, 2159357, 2122831},
    {"1200.dat", 2159357, 2195882, 2159356}, {"1300.dat", 2195882, 2232407, 2195881},
    {"1400.dat", 2232407, 2268932, 2232406}, {"1500.dat", 2268932, 2305447, 2268931},
    {"1600.dat", 2305447, 2341972, 2305446}, {"1700.dat", 2341972, 2378496, 2341971},
    {"1800.dat", 2378496, 2415020, 2378495},
};

// The low byte counts in steps of 255, not 256: bytes 71 and 20 give 18125 / 100 = 181.25, that is
// 181 degrees 25 minutes.
double DecodePair(unsigned char high, unsigned char low) { return (255.0 * high + low) / 100; }

}  // namespace

std::optional<CenturyRecordChoice> ChooseCenturyRecord(double day_number) {
  for (const CenturyRange& c : kCenturies) {
    if (day_number >= c.firstDay && day_number < c.endDay)
      return CenturyRecordChoice{c.fileName, day_number - c.baseDay, c.baseDay == kCenturies[8].baseDay};
  }
  return std::nullopt;
}

bool CenturyStepRuns(double j) {
  return (j >= kCenturyStepFirstDay && j < kCenturyStepEndDay) || j > kCenturyStepResumesAfterDay;
}

CenturyDay DecodeCenturyDay(std::string_view record) {
  const auto byte = [&](int one_based) { return static_cast<unsigned char>(record[one_based - 1]); };
  CenturyDay day;
  // The seconds are brought into the degrees.minutes form before they are added: 30 becomes
  // 0.0030, then 0.0050, which is half a minute. The sum then needs one more conversion to reach
  // decimal degrees.
  const double sun_seconds_dm = ConvertDegMinToDegrees(byte(3) / 10000.0);
  day.longitudes_deg[0] = ConvertDegMinToDegrees(DecodePair(byte(1), byte(2)) + sun_seconds_dm);
  // Body 2 takes bytes 4 and 5, body 11 bytes 22 and 23. The indexing is unchecked, so the record
  // must hold all 24 bytes.
  for (int body = 2; body <= 11; ++body)
    day.longitudes_deg[body - 1] = ConvertDegMinToDegrees(DecodePair(byte(2 * body), byte(2 * body + 1)));
  day.retrogradeFlags = byte(24);
  return day;
}

double InterpolateCenturyLongitude(double p, double next, double q) {
  double d = std::fabs(p - next);
  // A raw difference above 180 means the shorter way crosses 0, which reverses the direction. From
  // 350 to 10 with q 0.75 the move is forward by 15, to 365, folded to 5; from 10 to 350 it is
  // backward to -5, folded to 355.
  const bool backward = (p > next && d < 180) || (p < next && d > 180);
  if (d > 180) d = 360 - d;
  p += (backward ? -1 : 1) * d * q;
  // Folded into 0-360 however far the fraction carried it (exactly 360 stays).
  if (p > 360 || p < 0) p = std::fmod(p, 360);
  if (p < 0) p += 360;
  return p;
}

bool ReadCenturyPositions(double j, double g, std::array<double, 46>& points) {
  using namespace chart_points;
  bool latitudes_withheld = true;
  CenturyDay days[2];
  const double first_day = Fix(j);
  for (int i = 0; i < 2; ++i) {
    const std::optional<CenturyRecordChoice> choice = ChooseCenturyRecord(first_day + i);
    // Decided by the date alone, before the file is read, and one of the two days is enough: the
    // last day of "1700.dat" qualifies through its next day.
    if (choice && choice->nineteenthCentury) latitudes_withheld = false;
    if (!choice) return latitudes_withheld;
    const std::optional<std::string> record =
        platform::ReadFileRecord(choice->fileName, kCenturyRecordLength, static_cast<std::int64_t>(choice->record));
    if (!record) return latitudes_withheld;
    days[i] = DecodeCenturyDay(*record);
    // The motions come from the first day's flags and are not interpolated. They are stored before
    // the second record is sought, so they remain even if that one cannot be read.
    if (i == 0) {
      // Bit 0 Mercury .. bit 7 Pluto.
      for (int bit = 0; bit < 8; ++bit)
        points[MotionSlot(ListingPointAt(PositionOf(ListingPoint::Mercury) + bit))] =
            (days[0].retrogradeFlags >> bit) & 1u ? -1 : 0;
    }
  }
  const double q = g / 24;
  // The record's bodies are the first eleven points of the listing order.
  for (int b = 0; b < 11; ++b)
    points[LongitudeSlot(ListingPointAt(b + 1))] =
        InterpolateCenturyLongitude(days[0].longitudes_deg[b], days[1].longitudes_deg[b], q);
  const ArcMinutesSeconds sun = SplitArcMinutesSeconds(points[LongitudeSlot(ListingPoint::Sun)]);
  const ArcMinutesSeconds moon = SplitArcMinutesSeconds(points[LongitudeSlot(ListingPoint::Moon)]);
  points[kSunArcMinutes] = sun.minutes;
  points[kSunArcSeconds] = sun.seconds;
  points[kMoonArcMinutes] = moon.minutes;
  points[kMoonArcSeconds] = moon.seconds;
  return latitudes_withheld;
}

}  // namespace zephon
