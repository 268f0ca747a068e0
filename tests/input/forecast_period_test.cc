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
    EXPECT_EQ(PeriodMonthRefusal(typed), taken ? std::nullopt : std::optional<std::string>(month_refusal)) << typed;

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

// A day is checked against its month when month and year are known, else against 31;
// a return's year against the years the engine computes.
TEST(ForecastPeriod, DaysByTheirMonthAndReturnYears) {
  const struct {
    const char *day, *month, *year;
    std::string refusal;  // "" when taken
  } days[] = {
      {"31", "1", "2024", ""},
      {"29", "2", "2024", ""},
      {"29", "2", "2023", "Il giorno deve essere un numero intero compreso tra 1 e 28, i giorni del mese 2/2023"},
      {"31", "4", "2024", "Il giorno deve essere un numero intero compreso tra 1 e 30, i giorni del mese 4/2024"},
      {"31", "", "", ""},
      {"31", "15", "2024", ""},  // the month is refused on its own
      {"32", "", "", "Il giorno deve essere un numero intero compreso tra 1 e 31"},
      {"0", "1", "2024", "Il giorno deve essere un numero intero compreso tra 1 e 31"},
      {"1.5", "1", "2024", "Il giorno deve essere un numero intero compreso tra 1 e 31"},
  };
  for (const auto& d : days)
    EXPECT_EQ(PeriodDayRefusal(d.day, d.month, d.year).value_or(""), d.refusal)
        << d.day << "/" << d.month << "/" << d.year;

  const std::string year_refusal = "L'anno deve essere un numero intero compreso tra 1000 e 2049";
  const std::pair<const char*, bool> years[] = {
      {"1000", true}, {"2049", true}, {"999", false}, {"2050", false}, {"99999999999", false}, {"2024.5", false},
  };
  for (const auto& [typed, taken] : years)
    EXPECT_EQ(ReturnYearRefusal(typed), taken ? std::nullopt : std::optional<std::string>(year_refusal)) << typed;
}

}  // namespace
}  // namespace zephon
