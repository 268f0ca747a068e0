#include "shell/lunar_return_search.h"

#include <cmath>

#include "common/ephemeris_day.h"
#include "common/numeric.h"

namespace zephon {
namespace {

constexpr double kHitOrbDeg = 8.0;
constexpr long kWalkAfterDays = 54;
constexpr long kWalkBeforeDays = 30;
constexpr int kNeededHits = 3;

std::optional<double> MoonOf(EphemerisReader& ephemeris, long day_number) {
  const std::optional<EphemerisDay> day = ephemeris.Read(day_number);
  if (!day) return std::nullopt;
  return (*day)[EphemerisBody::Moon];
}

}  // namespace

std::optional<double> ReferenceMoonLongitude(EphemerisReader& ephemeris, const CalendarDate& date,
                                             double hours, double minutes) {
  long day_number = DayNumberFromDate(date.day, date.month, date.year);
  double since_noon_h = hours + minutes / 60.0 - 12.0;
  // A moment before noon (or after the next noon) lies between other records.
  const long whole_days = static_cast<long>(std::floor(since_noon_h / 24.0));
  day_number += whole_days;
  since_noon_h -= 24.0 * whole_days;
  const std::optional<double> a = MoonOf(ephemeris, day_number);
  const std::optional<double> b = MoonOf(ephemeris, day_number + 1);
  if (!a || !b) return std::nullopt;
  double longitude = *a + FoldedSeparation(*a, *b) * since_noon_h / 24.0;
  if (longitude >= 360.0) longitude -= 360.0;
  return longitude;
}

LunarSearchOutcome SearchLunarReturnDays(EphemerisReader& ephemeris, int month, int year,
                                         double reference_lon_deg, LunarHitTable& table) {
  const long start = DayNumberFromDate(1, month, year);
  const int month_before = month - 1 == 0 ? 12 : month - 1;
  LunarSearchOutcome outcome;
  // The walk runs backwards: the file's end would otherwise be met at the walk's start
  // rather than named at the first day missing.
  if (const std::optional<long> missing = FirstMissingEphemerisDay(start - kWalkBeforeDays, start + kWalkAfterDays)) {
    outcome.message = MissingEphemerisDayMessage(*missing);
    return outcome;
  }
  table.count = 0;
  for (long day = start + kWalkAfterDays; day >= start - kWalkBeforeDays; --day) {
    const std::optional<double> moon = MoonOf(ephemeris, day);
    if (!moon) {
      outcome.message = MissingEphemerisDayMessage(day);
      return outcome;
    }
    if (FoldedSeparation(*moon, reference_lon_deg) > kHitOrbDeg) continue;
    if (table.count == static_cast<int>(table.hits.size()) - 1) break;  // the table is full
    const CalendarDate date = DateFromDayNumber(static_cast<double>(day));
    table.hits[++table.count] = date;
    --day;  // the next day would be the same return
    if (date.month == month_before) break;
  }
  outcome.complete = table.count >= kNeededHits;
  if (!outcome.complete)
    outcome.message = "Non trovo tre rivoluzioni lunari per il periodo richiesto";
  return outcome;
}

}  // namespace zephon
