/*
 * Turns the text of the birth-year box into the list of forecast periods. The text must first pass
 * a strict form check, then be read as a finite number and cut to a whole year; failing any of
 * these returns the empty, disabled list. Nothing is kept between calls.
 */
#include "input/period_list.h"

#include <optional>

#include "common/number_text.h"
#include "common/numeric.h"
#include "common/program_table.h"
#include "common/text_case.h"

namespace zephon {
namespace {

std::string FourDigitYear(long long year) {
  const std::string padded = "00000" + std::to_string(year);
  return padded.substr(padded.size() - 4);
}

}  // namespace

bool IsNumberText(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (i < n && IsDigit(text[i])) ++i, digits = true;
  // Digits may stand on either side of the point, so "5." and ".5" pass, while "." alone fails
  // below.
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, digits = true;
  }
  if (!digits) return false;
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

WholeLifePeriods BuildWholeLifePeriods(std::string_view year_text, int current_year) {
  WholeLifePeriods periods;
  if (!IsNumberText(year_text)) return periods;
  const std::optional<double> value = ReadFiniteNumber(year_text);
  if (!value) return periods;
  const std::optional<int> first_year = FixToInt(*value);
  if (!first_year) return periods;
  periods.enabled = true;
  for (int span = 0; span < kPeriodCount; ++span) {
    const long long first = static_cast<long long>(*first_year) + span * kPeriodStepYears;
    const std::string start = FourDigitYear(first);
    periods.items.push_back(start + " - " + FourDigitYear(first + kWholeLifeYears - 1));
    const double start_year = ReadNumber(start);
    // Starts are five years apart and the window spans five, so in 2024 a birth in 1950 selects
    // 2020, index 14.
    if (periods.selected < 0 && current_year - 4 <= start_year && start_year <= current_year)
      periods.selected = span;
  }
  return periods;
}

}  // namespace zephon
