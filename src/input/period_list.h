// The five-year periods offered by the whole-life forecast: 21 spans from the birth
// year, written "1950 - 1954", the span that holds the current year preselected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zephon {

inline constexpr int kPeriodSpanCount = 21;
inline constexpr int kPeriodSpanYears = 5;

struct FiveYearPeriods {
  std::vector<std::string> items;
  int selected = -1;     // index into items, -1 for none
  bool enabled = false;  // the year box held a number
};

// True when the whole text, blanks around it aside, is one number ("1950", " 19",
// "1.5E3"); false for an empty text or one with anything else in it.
bool IsNumberText(std::string_view text);

// The list for the text of the birth-year box. A year box that does not hold a number,
// or one too large to count in whole years, gives an empty, disabled list. Each year is
// written as the last four characters of its digits preceded by zeros ("0019").
FiveYearPeriods BuildFiveYearPeriods(std::string_view year_text, int current_year);

}  // namespace zephon
