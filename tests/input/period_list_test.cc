#include "input/period_list.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

// Fault guarded: the list offered "2025 - 2029" and the report then ran to 31 December
// 2030. Each period names the six calendar years the report covers; the periods still
// start five years apart.
TEST(PeriodList, PeriodsFromTheBirthYearWithTheCurrentOneSelected) {
  const WholeLifePeriods periods = BuildWholeLifePeriods("1950", 2026);
  ASSERT_EQ(periods.items.size(), 21u);
  EXPECT_EQ(periods.items.front(), "1950 - 1955");
  EXPECT_EQ(periods.items[1], "1955 - 1960");
  EXPECT_EQ(periods.items.back(), "2050 - 2055");
  ASSERT_GE(periods.selected, 0);
  EXPECT_EQ(periods.items[periods.selected], "2025 - 2030");
  EXPECT_TRUE(periods.enabled);
}

TEST(PeriodList, SelectionAndYearsAtTheEdges) {
  struct Case {
    const char* year_text;
    const char* first_item;  // "" for an empty list
    int selected;
    bool enabled;
  } const cases[] = {
      {"2024", "2024 - 2029", 0, true},   {"2030", "2030 - 2035", -1, true},
      {"19", "0019 - 0024", -1, true},    {"2022", "2022 - 2027", 0, true},
      {"2021", "2021 - 2026", 1, true},   {" 1950.7 ", "1950 - 1955", 15, true},
      {"", "", -1, false},                {"19a", "", -1, false},
      {"-", "", -1, false},               {"1.95E3", "", -1, false},
  };
  for (const Case& c : cases) {
    const WholeLifePeriods periods = BuildWholeLifePeriods(c.year_text, 2026);
    EXPECT_EQ(periods.items.empty() ? "" : periods.items.front(), c.first_item) << c.year_text;
    EXPECT_EQ(periods.selected, c.selected) << c.year_text;
    EXPECT_EQ(periods.enabled, c.enabled) << c.year_text;
  }
}

// A year typed with an exponent was once turned into a whole number without a check,
// which is undefined for values beyond the integers; such a year now empties the list.
TEST(PeriodList, AYearBeyondTheWholeNumbersGivesAnEmptyList) {
  for (const char* year : {"1e300", "-1e300", "1e400", "3e9"}) {
    const WholeLifePeriods periods = BuildWholeLifePeriods(year, 2026);
    EXPECT_TRUE(periods.items.empty()) << year;
    EXPECT_FALSE(periods.enabled) << year;
  }
}

}  // namespace
}  // namespace zephon
