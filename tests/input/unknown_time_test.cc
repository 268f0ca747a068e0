#include "input/unknown_time.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

TEST(UnknownTime, WhichNCountsForWhichChart) {
  constexpr auto kNone = UnknownTimeAction::None;
  constexpr auto kFill = UnknownTimeAction::Fill;
  constexpr auto kRefuse = UnknownTimeAction::Refuse;
  struct Case {
    int houses_required;
    int program_code;
    const char* hour;
    const char* minutes;
    const char* seconds;
    UnknownTimeAction expected;
  } const cases[] = {
      {0, 13, "", "N", "", kFill},      {0, 13, "12", "", "n", kFill},
      {0, 13, "N", "", "", kNone},      {0, 1, "n", "", "", kFill},
      {0, 4, "N", "", "", kFill},       {0, 5, "N", "", "", kNone},
      {0, 10, "N", "", "", kFill},      {0, 13, "12", "30", "", kNone},
      {1, 13, "N", "", "", kRefuse},    {1, 1, "", "n", "", kRefuse},
      {1, 10, "12", "30", "N", kRefuse}, {1, 10, "12", "30", "", kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecideUnknownTime(c.houses_required, c.program_code, c.hour, c.minutes, c.seconds),
              c.expected)
        << "houses " << c.houses_required << ", program " << c.program_code << ", '" << c.hour
        << "' '" << c.minutes << "' '" << c.seconds << "'";
}

}  // namespace
}  // namespace zephon
