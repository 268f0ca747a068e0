// The period of the group forecasts (one month, twelve or twenty-four months, the
// solar-return score), typed on each subject's natal chart: its month and year are
// checked as they stand in their boxes, before anything turns them into whole numbers
// or walks the daily ephemeris with them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/ephemeris_day.h"

namespace zephon {

// "Il mese deve essere un numero intero compreso tra 1 e 12" for a month box that does
// not hold a whole number from 1 to 12; nothing when it does.
std::optional<std::string> ForecastMonthRefusal(std::string_view typed);

// The message for a year box that does not hold a whole year of `years` (the years the
// daily ephemeris holds; nothing when it holds none); nothing when it does.
std::optional<std::string> ForecastYearRefusal(std::string_view typed, const std::optional<EphemerisYears>& years);

}  // namespace zephon
