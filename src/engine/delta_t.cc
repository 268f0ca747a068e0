/*
 * Converts a Universal Time day count to Terrestrial Time. The count becomes a decimal year, the
 * year picks one row of a polynomial table, and the resulting seconds are added back as a fraction
 * of a day.
 */
#include "engine/delta_t.h"

#include <array>
#include <iterator>

namespace zephon {
namespace {

// One expression: Delta T = c0 + c1 t + ... + c5 t^5 with t = year - originYear, from
// firstYear to the next row's firstYear.
struct DeltaTSegment {
  double firstYear;
  double originYear;
  std::array<double, 6> coefficients_s;
};

// Rows must stay in ascending firstYear, because the search stops at the first later row that
// starts after the year. The last row has no upper end.
constexpr DeltaTSegment kDeltaTSegments[] = {
    {1900, 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0}},
    {1920, 1920, {21.20, 0.84493, -0.076100, 0.0020936, 0, 0}},
    {1941, 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547, 0, 0}},
    {1961, 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718, 0, 0}},
    {1986, 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}},
    {2005, 2005, {64.69, 0.2930, 0, 0, 0, 0}},
    {2015, 2015, {67.62, 0.3645, 0.0039755, 0, 0, 0}},
};

constexpr double kSecondsPerDay = 86400;
constexpr double kDaysPerYear = 365.2425;  // the mean Gregorian year
constexpr double kDayCountOf1900 = 0.5;    // 1 January 1900, 0 h

}  // namespace

double DeltaT_s(double decimal_year) {
  if (decimal_year < kDeltaTSegments[0].firstYear) return 0;
  const DeltaTSegment* segment = std::begin(kDeltaTSegments);
  while (std::next(segment) != std::end(kDeltaTSegments) && decimal_year >= std::next(segment)->firstYear) ++segment;
  const double t = decimal_year - segment->originYear;
  double value = 0;
  // Horner's scheme, highest power first. For 1950.5 the 1941 row applies with t = 0.5, giving
  // about 29.27 s.
  for (auto c = segment->coefficients_s.rbegin(); c != segment->coefficients_s.rend(); ++c) value = value * t + *c;
  return value;
}

double TerrestrialDayCount(double day_count_ut) {
  const double decimal_year = 1900 + (day_count_ut - kDayCountOf1900) / kDaysPerYear;
  // Just after the start of 1900 the correction is negative, about -2.79 s.
  return day_count_ut + DeltaT_s(decimal_year) / kSecondsPerDay;
}

}  // namespace zephon
