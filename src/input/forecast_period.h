// The periods typed in the input window: a forecast's (one day, one year from a day, one
// month, twelve or twenty-four months, the solar-return score), typed with the natal
// chart, and a return's (the year of a solar return, the day from which a lunar return
// is searched). Day, month and year are checked as they stand in their boxes, when they
// are typed, before anything turns them into whole numbers, walks the daily ephemeris
// or searches a return with them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/ephemeris_day.h"

namespace zephon {

// "Il giorno deve essere un numero intero compreso tra 1 e 31" for a day box that does
// not hold a whole number from 1 to the days of its month (31 while the month or the
// year is not one), naming the month when it has fewer; nothing when it does.
std::optional<std::string> PeriodDayRefusal(std::string_view typed_day, std::string_view typed_month,
                                            std::string_view typed_year);

// "Il mese deve essere un numero intero compreso tra 1 e 12" for a month box that does
// not hold a whole number from 1 to 12; nothing when it does.
std::optional<std::string> PeriodMonthRefusal(std::string_view typed);

// The message for a year box that does not hold a whole year of `years` (the years the
// daily ephemeris holds; nothing when it holds none); nothing when it does.
std::optional<std::string> ForecastYearRefusal(std::string_view typed, const std::optional<EphemerisYears>& years);

// The message for a return's year box that does not hold a whole year the chart engine
// computes (those of the births); nothing when it does.
std::optional<std::string> ReturnYearRefusal(std::string_view typed);

}  // namespace zephon
