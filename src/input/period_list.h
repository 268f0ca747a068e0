// The periods offered by the whole-life forecast: 21 periods starting five years apart
// from the birth year, each written with the years the forecast covers ("1950 - 1955",
// kWholeLifeYears), the first whose start lies within the four years up to the current
// one preselected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zephon {

inline constexpr int kPeriodCount = 21;
inline constexpr int kPeriodStepYears = 5;  // between the first years of two periods

struct WholeLifePeriods {
  std::vector<std::string> items;
  int selected = -1;     // index into items, -1 for none
  bool enabled = false;  // the year box held a number
};

// True when the whole text, blanks around it aside, is one number ("1950", " 19",
// "1950.7"); false for an empty text or one with anything else in it, an exponent
// ("1.5E3") too.
bool IsNumberText(std::string_view text);

// The list for the text of the birth-year box. A year box that does not hold a number,
// or one too large to count in whole years, gives an empty, disabled list. Each year is
// written as the last four characters of its digits preceded by zeros ("0019").
WholeLifePeriods BuildWholeLifePeriods(std::string_view year_text, int current_year);

}  // namespace zephon
