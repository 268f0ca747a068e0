// One press of the condition search's "E&LABOR.": the span and the conditions read
// from the window's boxes and checked, the orbs of "prefetr2.ini", the natal chart of
// "grafo", then the day scan (conditio_scan.h).
//
// The checks, in their order, each ending the search with its message and nothing
// added to the list:
//   the start date, then the end date, "gg,mm,aaaa" (ReadConditioDate): not exactly
//   two commas; a month outside 1-12; a day outside its month (every year divisible by
//   4 a leap year); a year below 1900 or from 2050 on;
//   the start after the end;
//   a box of a condition without a choice (the second row only when a joiner is
//   chosen), the first in box order.
// A missing or cut "grafo" and a span "effe.dat" does not hold are told as well.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/chart_exchange_set.h"
#include "common/julian_day.h"
#include "common/system_state.h"
#include "transits/conditio_scan.h"

namespace zephon {

inline constexpr int kFirstConditioYear = 1900;
inline constexpr int kEndConditioYear = 2050;  // the first year refused

// What the window holds: the two dates as typed and the list positions of the six
// condition boxes and of the joiner (-1 for a box without a choice).
struct ConditioBoxes {
  std::string startDate, endDate;
  std::array<int, 6> conditionBoxes{-1, -1, -1, -1, -1, -1};
  int joinBox = -1;
};

// Where the operator is sent after a refusal: a date's box (0 start, 1 end), or a
// condition box (0 to 5).
enum class ConditioField { StartDate, EndDate, ConditionBox };

struct ConditioRefusal {
  std::string message;
  std::optional<ConditioField> field;  // none: the focus stays where it is
  int conditionBox = 0;
};

struct ConditioResult {
  std::vector<std::string> lines;  // what the list gets
  std::optional<ConditioRefusal> refusal;
};

// A date as typed, day, month and year each the number its part begins with (blanks
// anywhere ignored), rounded down, checked before it becomes a whole number (commas,
// month, day, then the year's range); or the message of its first fault.
struct ConditioDate {
  std::optional<CalendarDate> date;
  std::string refusal;
};
ConditioDate ReadConditioDate(std::string_view text);

ConditioResult RunConditioSearch(SystemState& state, const ConditioBoxes& boxes);

// The natal chart of the exchange set's chart 1 as the search takes it.
ConditioChart ConditioChartOfSet(const GrafoChartSet& set);

}  // namespace zephon
