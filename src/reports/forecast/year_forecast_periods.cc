// The house stays and aspect periods of the twelve/twenty-four-month forecast.
#include <string>

#include "reports/forecast/year_forecast_report.h"

namespace zephon {
namespace {

// The library prefix of each transiting body 1-6.
constexpr std::array<std::string_view, kTransitBodies + 1> kBodyPrefixes = {"", "Mar", "Gio", "Sat", "Ura", "Net", "Plu"};
// The library ending of each aspect kind 1-3.
constexpr std::array<std::string_view, 4> kAspectEndings = {"", "CO.730", "CA.730", "BA.730"};

// Counts in this forecast's own body order, where Mars is 1, not in the "effe.dat" order that
// makes Jupiter 6.
constexpr int kJupiter = 2;

const TransitPlanetEntry& EntryOf(const YearForecast& forecast, int day_index, int body) {
  return forecast.table[static_cast<std::size_t>(day_index)].planets[static_cast<std::size_t>(body)];
}

// The runs index forecast.table directly, so hits must hold one flag per table day, in table
// order.
void PrintRuns(YearForecast& forecast, const std::vector<bool>& hits, bool empty_line_after_each) {
  for (const DayRun& run : RunsOfDays(hits)) {
    forecast.out.Line(RunLine(forecast.table[static_cast<std::size_t>(run.first)].date,
                              forecast.table[static_cast<std::size_t>(run.last)].date));
    if (empty_line_after_each) forecast.out.Line();
  }
}

// Jupiter's conjunctions and soft aspects, and the conjunctions and hard aspects of
// Saturn to Pluto, count for the return sections; Mars never does.
bool MarksReturns(int body, TransitAspectCode code) {
  if (body == kJupiter) return code == TransitAspectCode::AspectConjunction || code == TransitAspectCode::AspectSoft;
  if (body > kJupiter) return code == TransitAspectCode::AspectConjunction || code == TransitAspectCode::AspectHard;
  return false;
}

}  // namespace

void WriteYearHouseStays(YearForecast& forecast, int body) {
  const int days = forecast.Days();
  // A body in no natal house on day 1 (house 0) starts the round from the first house.
  const int first_house = EntryOf(forecast, 0, body).natalHouse;
  const int start = first_house >= 1 && first_house <= 12 ? first_house : 1;
  for (int t = 0; t < 12; ++t) {
    // The round wraps after house 12: a start of 11 gives 11, 12, 1 and so on up to 10.
    const int house = (start - 1 + t) % 12 + 1;
    std::vector<bool> hits(static_cast<std::size_t>(days));
    // The whole table is scanned for one house, so a body that leaves and comes back has its stays
    // gathered above a single paragraph instead of the text being printed twice.
    for (int n = 0; n < days; ++n) hits[static_cast<std::size_t>(n)] = EntryOf(forecast, n, body).natalHouse == house;
    if (RunsOfDays(hits).empty()) continue;
    PrintRuns(forecast, hits, true);
    forecast.out.Line();
    // The CASE libraries named for loading cover bodies 1 to 4, so a call for Neptune or Pluto
    // would ask for one that is not in that list.
    PrintYearParagraph(forecast.out, std::string(kBodyPrefixes[static_cast<std::size_t>(body)]) + "CASE.730", house);
    forecast.out.Line();
  }
}

void WriteYearAspectPeriods(YearForecast& forecast, int body) {
  const int days = forecast.Days();
  for (int point = 1; point <= kTransitNatalPoints; ++point) {
    for (int kind = 1; kind <= 3; ++kind) {
      // Carries on from the 28 of the day table with twelve steps a body: Mars to point 1 gives
      // 29, Pluto to point 12 gives 28 + 60 + 12 = 100. The three kinds of one point repeat the
      // same value.
      if (forecast.progress) forecast.progress(28 + 12 * (body - 1) + point);
      const auto code = static_cast<TransitAspectCode>(kind);
      std::vector<bool> hits(static_cast<std::size_t>(days));
      for (int n = 0; n < days; ++n) {
        if (EntryOf(forecast, n, body).aspectCodes[static_cast<std::size_t>(point)] != code) continue;
        hits[static_cast<std::size_t>(n)] = true;
        // Table index 0 is firstDay, hence the plain sum.
        if (MarksReturns(body, code)) MarkReturnPeriods(forecast, point, body, forecast.firstDay + n);
      }
      if (RunsOfDays(hits).empty()) continue;
      PrintRuns(forecast, hits, false);
      forecast.out.Line();
      PrintYearParagraph(forecast.out,
                         std::string(kBodyPrefixes[static_cast<std::size_t>(body)]) +
                             std::string(kAspectEndings[static_cast<std::size_t>(kind)]),
                         point);
      forecast.out.Line();
    }
  }
}

void MarkReturnPeriods(YearForecast& forecast, int point, int body, long day_number) {
  if (!IsKeyPoint(point)) return;
  const int last_return = forecast.years + 2;
  const long forecast_end = forecast.firstDay + forecast.Days() - 1;
  for (int r = 2; r <= last_return; ++r) {
    const long from = forecast.returnDays[static_cast<std::size_t>(r)];
    const long to = r < last_return ? forecast.returnDays[static_cast<std::size_t>(r + 1)] : forecast_end;
    // Both bounds count, so a hit on the very date of return 3 marks returns 2 and 3 alike. Return
    // r is kept in slot r - 1, which WriteCombinationParagraphs reads back as c - 1.
    if (day_number >= from && day_number <= to)
      forecast.marks[static_cast<std::size_t>(point)][static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(body)] = 1;
  }
}

}  // namespace zephon
