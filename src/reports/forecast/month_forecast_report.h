// The one-month forecast (Prog30Giorni, "IL TUO PROSSIMO MESE"): for one subject and one
// calendar month, the stays of the Sun, Moon, Mercury, Venus, Mars and Jupiter in the
// natal houses and their aspects to the natal points, then the two lunar returns that
// share the month with the aspects of Venus, Mars and Jupiter they combine with. Texts
// from the ".30" libraries.
//
// Runs after the engine has appended the subject's four charts to "grafo": the natal
// chart (its second month and year the forecast's month), then three consecutive lunar
// returns, the second within the month (its day d2 splits the month into the two lunar
// periods), the third closing the second's validity.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/chart_exchange_set.h"
#include "common/system_state.h"
#include "reports/forecast/forecast_checks.h"
#include "reports/forecast/period_forecast.h"

namespace zephon {

class EphemerisReader;

inline constexpr int kMonthForecastCharts = 4;
inline constexpr int kMonthTransitBodies = 6;  // Sun, Moon, Mercury, Venus, Mars, Jupiter

// Days of the month; February has 29 days in every year divisible by 4, 1900 included.
int MonthLength(int month, int year);

// One day of the month's table: the six bodies' longitudes and natal houses (0 when the
// natal cusps leave a body in none), [1] Sun .. [6] Jupiter.
struct MonthDayRow {
  CalendarDate date;
  std::array<double, kMonthTransitBodies + 1> longitude_deg{};
  std::array<int, kMonthTransitBodies + 1> natalHouse{};
};
// Row r (day r of the month) at index r - 1; one row more than the month has days, the
// first day of the next month by day number (February 1900: row 29 is 1 March 1900).
using MonthDayTable = std::vector<MonthDayRow>;

// The table of a month of `length` days from day number first_day against the natal
// cusps of chart 1; progress from 0 on the first row to 100 on the last.
MonthDayTable FillMonthDayTable(const GrafoChartSet& set, long first_day, int length, EphemerisReader& ephemeris,
                                const ForecastProgress& progress);

// The aspect family of a folded separation (0-180), bounds included: 1 conjunction
// (0-3), 2 hard (42-48, 87-93, 132-138, 177-180), 3 soft (58-62, 117-123), 0 none.
int MonthAspectFamily(double separation_deg);

// What the report's parts share while it prints.
struct MonthForecast {
  ForecastOutput out;
  const GrafoChartSet& set;
  const MonthDayTable& table;
  int length = 0;            // L, days of the month
  int secondReturnDay = 0;   // d2, the second lunar return's day of the month
  SummaryMarks marks{};      // [natal point][lunar period 1-2][body]: the family found first
  bool shortStayPending = false;
  int prologueChoice = 0;
};

// Paragraph `number` of a ".30" library, then the short-stay line when the first
// section's prologue asked for it ("non dura che  3giorni"), then one empty line.
void PrintMonthParagraph(MonthForecast& forecast, std::string_view library, int number);

// Body 1-6: its stays in each natal house over days 1 to L, from the house of day 1 on
// in zodiacal order, then each house's paragraph.
void WriteHouseStays(MonthForecast& forecast, int body);
// Body 1-6: its periods of conjunction, hard and soft aspect to the natal points (the
// Moon's to the natal Moon and Mars only), each ending on the first day outside the
// orb; a hit on the last day alone is no period. Records the marks of Venus, Mars and
// Jupiter to the Sun, Moon, Ascendant and Midheaven.
void WriteAspectPeriods(MonthForecast& forecast, int body);
// The first family of `body` to natal `point` met in the lunar period of `day_of_month`.
void MarkLunarPeriod(MonthForecast& forecast, int point, int body, int family, int day_of_month);
// Section 1 or 2, of lunar return chart section + 1. Each section is read on its own:
// section 2 prints every paragraph its return asks, also one that section 1 printed
// (the two returns may share a house, a crowded house or a combination).
void WriteLunarReturnSection(MonthForecast& forecast, int section);

// The report of the subject whose four charts stand in "grafo", appended to "LIST".
// "grafo" (exactly four charts, read and deleted), the month, the return dates and
// "effe.dat" over the month and the next day are checked before anything is printed:
// each fault is told and nothing is printed. Libraries that cannot be read are told in
// one box and their paragraphs left out. Progress per day of the table.
void WriteMonthForecastReport(SystemState& state, const ForecastProgress& progress);

}  // namespace zephon
