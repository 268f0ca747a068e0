#include "input/forecast_period.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

// Fault guarded: a year of "99999999999" in the group forecasts overflowed the
// conversion to a whole number and the return year after it ("2147483647" in the
// caption). Month and year are checked as typed, before any conversion.
TEST(ForecastPeriod, MonthsAndYearsAsTyped) {
  const std::string month_refusal = "Il mese deve essere un numero intero compreso tra 1 e 12";
  const std::pair<const char*, bool> months[] = {
      {"1", true},   {"12", true},  {" 03", true},  {"5abc", true},         {"0", false},
      {"13", false}, {"2.5", false}, {"-1", false}, {"99999999999", false}, {"x", false},
  };
  for (const auto& [typed, taken] : months)
    EXPECT_EQ(ForecastMonthRefusal(typed), taken ? std::nullopt : std::optional<std::string>(month_refusal)) << typed;

  const EphemerisYears span{1900, 2050};
  const std::string year_refusal =
      "L'anno deve essere un numero intero compreso tra 1900 e 2050, gli anni delle effemeridi";
  const std::pair<std::string, bool> years[] = {
      {"1900", true},          {"2050", true},  {"2024", true},   {"1899", false}, {"2051", false},
      {"99999999999", false},  {"2010.5", false}, {"-2010", false}, {"0", false},
      {std::string(400, '9'), false}, {"2e3", false},  // an exponent ends the number: 2
  };
  for (const auto& [typed, taken] : years)
    EXPECT_EQ(ForecastYearRefusal(typed, span), taken ? std::nullopt : std::optional<std::string>(year_refusal))
        << typed;
  EXPECT_EQ(ForecastYearRefusal("2024", std::nullopt),
            "Manca il file \"effe.dat\": le previsioni non si possono calcolare");
}

}  // namespace
}  // namespace zephon
