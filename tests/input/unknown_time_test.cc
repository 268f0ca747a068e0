/*
 * Runs one table of typed hour, minute and second texts through DecideUnknownTime and compares the
 * action it returns. With houses required, an N in any of the three boxes refuses the chart.
 * Without them the program decides: ProgChisei fills for an N in the minutes or seconds but does
 * nothing for one in the hour, while ProgVideo fills for the hour.
 */
#include "input/unknown_time.h"

#include <gtest/gtest.h>

#include "common/program_table.h"

namespace zephon {
namespace {

using P = MenuProgram;

TEST(UnknownTime, WhichNCountsForWhichChart) {
  constexpr auto kNone = UnknownTimeAction::None;
  constexpr auto kFill = UnknownTimeAction::Fill;
  constexpr auto kRefuse = UnknownTimeAction::Refuse;
  struct Case {
    // The rows use 0 and 1; the same ProgChisei hour "N" gives None under 0 and Refuse under 1.
    int houses_required;
    MenuProgram program;
    const char* hour;
    const char* minutes;
    const char* seconds;
    UnknownTimeAction expected;
  } const cases[] = {
      {0, P::ProgChisei, "", "N", "", kFill},      {0, P::ProgChisei, "12", "", "n", kFill},
      {0, P::ProgChisei, "N", "", "", kNone},      {0, P::ProgVideo, "n", "", "", kFill},
      {0, P::ProgPlanis, "N", "", "", kFill},       {0, P::ProgGeolinea, "N", "", "", kNone},
      {0, P::ProgDoubvis, "N", "", "", kFill},      {0, P::ProgChisei, "12", "30", "", kNone},
      {1, P::ProgChisei, "N", "", "", kRefuse},    {1, P::ProgVideo, "", "n", "", kRefuse},
      {1, P::ProgDoubvis, "12", "30", "N", kRefuse}, {1, P::ProgDoubvis, "12", "30", "", kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecideUnknownTime(c.houses_required, ProgramCode(c.program), c.hour, c.minutes, c.seconds),
              c.expected)
        << "houses " << c.houses_required << ", program " << ProgramCode(c.program) << ", '" << c.hour
        << "' '" << c.minutes << "' '" << c.seconds << "'";
}

}  // namespace
}  // namespace zephon
