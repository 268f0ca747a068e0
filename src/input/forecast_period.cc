#include "input/forecast_period.h"

#include <cmath>

#include "common/file_channels.h"
#include "common/number_text.h"

namespace zephon {
namespace {

// Whether a box holds a whole number from `low` to `high`, compared as read so that a
// value beyond every whole number ("99999999999") is never converted.
bool IsWholeBetween(std::string_view typed, double low, double high) {
  const std::optional<double> value = ReadFiniteNumber(typed);
  return value && *value >= low && *value <= high && *value == std::floor(*value);
}

}  // namespace

std::optional<std::string> ForecastMonthRefusal(std::string_view typed) {
  if (IsWholeBetween(typed, 1, 12)) return std::nullopt;
  return "Il mese deve essere un numero intero compreso tra 1 e 12";
}

std::optional<std::string> ForecastYearRefusal(std::string_view typed, const std::optional<EphemerisYears>& years) {
  if (!years)
    return "Manca il file \"" + std::string(kEphemerisFileName) + "\": le previsioni non si possono calcolare";
  if (IsWholeBetween(typed, years->first, years->last)) return std::nullopt;
  return "L'anno deve essere un numero intero compreso tra " + std::to_string(years->first) + " e " +
         std::to_string(years->last) + ", gli anni delle effemeridi";
}

}  // namespace zephon
