#include "input/period_list.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

TEST(PeriodList, SpansFromTheBirthYearWithTheCurrentOneSelected) {
  const FiveYearPeriods periods = BuildFiveYearPeriods("1950", 2026);
  ASSERT_EQ(periods.items.size(), 21u);
  EXPECT_EQ(periods.items.front(), "1950 - 1954");
  EXPECT_EQ(periods.items.back(), "2050 - 2054");
  ASSERT_GE(periods.selected, 0);
  EXPECT_EQ(periods.items[periods.selected], "2025 - 2029");
  EXPECT_TRUE(periods.enabled);
}

TEST(PeriodList, SelectionAndYearsAtTheEdges) {
  struct Case {
    const char* year_text;
    const char* first_item;  // "" for an empty list
    int selected;
    bool enabled;
  } const cases[] = {
      {"2024", "2024 - 2028", 0, true},   {"2030", "2030 - 2034", -1, true},
      {"19", "0019 - 0023", -1, true},    {"2022", "2022 - 2026", 0, true},
      {"2021", "2021 - 2025", 1, true},   {" 1950.7 ", "1950 - 1954", 15, true},
      {"", "", -1, false},                {"19a", "", -1, false},
      {"-", "", -1, false},
  };
  for (const Case& c : cases) {
    const FiveYearPeriods periods = BuildFiveYearPeriods(c.year_text, 2026);
    EXPECT_EQ(periods.items.empty() ? "" : periods.items.front(), c.first_item) << c.year_text;
    EXPECT_EQ(periods.selected, c.selected) << c.year_text;
    EXPECT_EQ(periods.enabled, c.enabled) << c.year_text;
  }
}

// A year typed with an exponent was once turned into a whole number without a check,
// which is undefined for values beyond the integers; such a year now empties the list.
TEST(PeriodList, AYearBeyondTheWholeNumbersGivesAnEmptyList) {
  for (const char* year : {"1e300", "-1e300", "1e400", "3e9"}) {
    const FiveYearPeriods periods = BuildFiveYearPeriods(year, 2026);
    EXPECT_TRUE(periods.items.empty()) << year;
    EXPECT_FALSE(periods.enabled) << year;
  }
}

}  // namespace
}  // namespace zephon
