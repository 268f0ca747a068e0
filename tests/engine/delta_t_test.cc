#include "engine/delta_t.h"

#include <gtest/gtest.h>

#include "engine/time_counts.h"
#include "expect_near.h"

namespace zephon {
namespace {

using testing::ExpectNear;

// The values the fit publishes: each expression's constant is Delta T at its epoch
// (F. Espenak and J. Meeus 2006; the 2005 and 2015 rows from Espenak's 2014 revision).
TEST(DeltaT, PublishedValuesAtTheEpochsOfTheFit) {
  struct Row {
    double year, deltaT_s;
  } rows[] = {
      {1900, -2.79}, {1920, 21.20}, {1950, 29.07}, {1975, 45.45}, {2000, 63.86}, {2005, 64.69}, {2015, 67.62},
  };
  for (const Row& r : rows) ExpectNear("Delta T of " + std::to_string(r.year), r.deltaT_s, DeltaT_s(r.year), 0.005);
}

// Where one expression hands over to the next the two agree within a few hundredths of
// a second, as published: a coefficient copied wrong shows as a step in the curve.
TEST(DeltaT, TheExpressionsJoinWithoutSteps) {
  for (const double year : {1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2015.0}) {
    ExpectNear("Delta T across " + std::to_string(year), DeltaT_s(year - 1e-9), DeltaT_s(year), 0.05);
  }
}

// The theories' time argument: the first day count moved on by Delta T from 1900 on;
// before 1900, where the century files give positions at Universal Time, not at all.
TEST(DeltaT, TerrestrialDayCount) {
  constexpr MonthStartDays kMonthStart = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const double count_2000 = FirstDayCount({1, 1, 2000}, 0, kMonthStart);
  ExpectNear("1 January 2000, seconds added", 63.86, (TerrestrialDayCount(count_2000) - count_2000) * 86400, 0.01);
  const double count_1899 = FirstDayCount({31, 12, 1899}, 23 + 59.0 / 60, kMonthStart);
  EXPECT_EQ(TerrestrialDayCount(count_1899), count_1899) << "31 December 1899 stays at Universal Time";
}

}  // namespace
}  // namespace zephon
