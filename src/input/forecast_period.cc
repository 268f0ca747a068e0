/*
 * Checks the period boxes as text and returns either nothing, when the entry is good, or the
 * Italian message to show. The checks share one test for a whole number in a range and differ in
 * where their limits come from: the calendar, the ephemeris or the accepted birth years.
 */
#include "input/forecast_period.h"

#include <cmath>

#include "common/civil_date.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "input/birth_date.h"

namespace zephon {
namespace {

// Whether a box holds a whole number from `low` to `high`, compared as read so that a
// value beyond every whole number ("99999999999") is never converted.
bool IsWholeBetween(std::string_view typed, double low, double high) {
  const std::optional<double> value = ReadFiniteNumber(typed);
  // An entry that reads as no finite number fails here, before the empty result could be
  // dereferenced.
  return value && *value >= low && *value <= high && *value == std::floor(*value);
}

}  // namespace

std::optional<std::string> PeriodDayRefusal(std::string_view typed_day, std::string_view typed_month,
                                            std::string_view typed_year) {
  // Both boxes must be good before the month's length is looked up: 29 with 2 and 2023 is refused
  // with a limit of 28, while an unusable year leaves the limit at 31.
  const bool month_known = IsWholeBetween(typed_month, 1, 12) && IsWholeBetween(typed_year, 1, 9999);
  const int last = month_known ? DaysInMonth(static_cast<int>(ReadNumber(typed_month)),
                                             static_cast<int>(ReadNumber(typed_year)))
                               : 31;
  if (IsWholeBetween(typed_day, 1, last)) return std::nullopt;
  std::string refusal = "Il giorno deve essere un numero intero compreso tra 1 e " + std::to_string(last);
  // A limit below 31 can only come from DaysInMonth, so both boxes are known to hold whole numbers
  // that fit an int.
  if (last < 31)
    refusal += ", i giorni del mese " + std::to_string(static_cast<int>(ReadNumber(typed_month))) + "/" +
               std::to_string(static_cast<int>(ReadNumber(typed_year)));
  return refusal;
}

std::optional<std::string> PeriodMonthRefusal(std::string_view typed) {
  if (IsWholeBetween(typed, 1, 12)) return std::nullopt;
  return "Il mese deve essere un numero intero compreso tra 1 e 12";
}

std::optional<std::string> ForecastYearRefusal(std::string_view typed, const std::optional<EphemerisYears>& years) {
  // Tested first because the limits below are read through years.
  if (!years)
    return "Manca il file \"" + std::string(kEphemerisFileName) + "\": le previsioni non si possono calcolare";
  if (IsWholeBetween(typed, years->first, years->last)) return std::nullopt;
  return "L'anno deve essere un numero intero compreso tra " + std::to_string(years->first) + " e " +
         std::to_string(years->last) + ", gli anni delle effemeridi";
}

std::optional<std::string> ReturnYearRefusal(std::string_view typed) {
  if (IsWholeBetween(typed, kFirstAcceptedYear, kLastAcceptedYear)) return std::nullopt;
  return "L'anno deve essere un numero intero compreso tra " + std::to_string(static_cast<int>(kFirstAcceptedYear)) +
         " e " + std::to_string(static_cast<int>(kLastAcceptedYear));
}

}  // namespace zephon
