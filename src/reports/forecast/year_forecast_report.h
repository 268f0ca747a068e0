// The twelve/twenty-four-month forecast (Prog730Giorni): for one subject, the stays of
// Mars to Uranus in the natal houses and the aspects of Mars to Pluto to twelve natal
// points over 365 N days from the 1st of the start month (N = 1 or 2), the solar
// returns of the period with their combination paragraphs, and a summary of the
// stretches in which more than two aspects of one kind press on the natal Sun, Moon and
// Ascendant. Texts from the ".730" libraries.
//
// Runs after the engine has appended the subject's charts to "grafo": the natal chart
// (its second day the group size N + 2, its second month and year the start), then the
// solar returns, N + 2 to 4 blocks in all. The period line reads "DAL 1/M/Y AL 1/M/Y+N"
// while the walk covers 365 N days whatever leap days they hold.
#pragma once

#include <array>
#include <string_view>

#include "common/chart_exchange_set.h"
#include "common/system_state.h"
#include "reports/forecast/forecast_checks.h"
#include "reports/forecast/period_forecast.h"
#include "reports/forecast/transit_day_table.h"

namespace zephon {

inline constexpr int kYearForecastDaysPerYear = 365;

// What the report's parts share while it prints.
struct YearForecast {
  ForecastOutput out;
  const GrafoChartSet& set;
  int years = 1;
  long firstDay = 0;  // day number of the 1st of the start month
  const TransitDayTable& table;
  // [chart 2 .. years + 2]: the day number of each solar return's Greenwich date.
  std::array<long, kExchangeSetCharts + 1> returnDays{};
  SummaryMarks marks{};
  ForecastProgress progress;

  int Days() const { return static_cast<int>(table.size()); }
};

// How a combination paragraph's heading lines are printed: COMBIN.730's lines 2 and 3
// become the return's houses; both libraries get an empty line after line 2.
enum class CombinationMode { None, ReturnHouses, HeadingOnly };

// Paragraph `number` of a ".730" library, then one empty line; `ascendant_house` and
// `sun_house` fill the lines of CombinationMode::ReturnHouses.
void PrintYearParagraph(const ForecastOutput& out, std::string_view library, int number,
                        CombinationMode mode = CombinationMode::None, int ascendant_house = 0, int sun_house = 0);

// Body 1-4 (Mars .. Uranus): its stays in each natal house, from the house of day 1 on
// in zodiacal order, each run line followed by an empty line, then the house's paragraph.
void WriteYearHouseStays(YearForecast& forecast, int body);
// Body 1-6 (Mars .. Pluto): its periods of conjunction, hard and soft aspect to natal
// points 1-12, each followed by its paragraph; records the marks of the return sections.
void WriteYearAspectPeriods(YearForecast& forecast, int body);
// Marks day `day_number` of an aspect of `body` to natal `point` (Sun, Moon, Ascendant,
// Midheaven only) in every return period that holds it: return r's period runs from
// its date to the next return's date, both included; the last return's to the end of
// the forecast.
void MarkReturnPeriods(YearForecast& forecast, int point, int body, long day_number);

// The section of solar return `chart` (2 .. years + 2). Each section is read on its
// own: it prints every paragraph its return asks, also one that an earlier return's
// section printed (two returns may share a house, a crowded house or a combination,
// and a COMBIN.730 paragraph names each return's own houses).
void WriteSolarReturnSection(YearForecast& forecast, int chart);
// The combination paragraphs of return `chart` from one library, for the marks that
// the class of the return's house lets through.
void WriteCombinationParagraphs(YearForecast& forecast, int chart, std::string_view library,
                                CombinationClass house_class, CombinationMode mode);
// "Riepilogo situazione finale:" and the stretches of accumulated aspects.
void WriteAccumulationSummary(const ForecastOutput& out, const TransitDayTable& table);

// The report of the subject whose charts stand in "grafo", appended to "LIST"; leaves
// "transiti.tmp". "grafo" (read and deleted), the start month, the return dates and
// "effe.dat" over the whole period are checked before anything is printed: each fault
// is told, nothing is printed and no "transiti.tmp" is left. Libraries that cannot be
// read are told in one box and their paragraphs left out. Progress 0-28 over the day
// table, then one step per natal point of each body up to 100.
void WriteYearForecastReport(SystemState& state, const ForecastProgress& progress);

}  // namespace zephon
