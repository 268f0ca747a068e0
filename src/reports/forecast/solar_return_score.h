// The solar-return score (ProgScanner): the scored year Y (the natal record's second
// year) is split between the return before it (chart 2, the year before's) and the
// return within it (chart 3); each period gets a positive and a negative score from
// where the return's Ascendant, Sun, Mars and Jupiter fall and how its bodies crowd
// into houses, then from the slow planets' transits over natal points day by day.
//
// Per period the report prints "RIVOLUZIONE SOLARE VALIDA DAL d/m/y AL d/m/y",
// "PUNTEGGIO POSITIVO : n", "PUNTEGGIO NEGATIVO : n" and two empty lines.
//
// The periods, as day numbers: chart 2 from 1 January Y to chart 3's date (after the
// reading's year-end rule) included, chart 3 from the next day to 31 December Y. A
// period without a day in Y (chart 3's, when the rule dates it 1 January of Y + 1) is
// neither printed nor scored.
#pragma once

#include <string>

#include "common/chart_exchange_set.h"
#include "common/ephemeris_day.h"
#include "common/program_table.h"
#include "common/system_state.h"
#include "reports/forecast/forecast_checks.h"

namespace zephon {

// The natal chart and its two solar returns, as the program table groups them.
inline constexpr int kScoreChartsPerSubject = TraitsOf(MenuProgram::ProgScanner).chartsPerSubject;

struct ReturnPeriodScore {
  int positive = 0;
  int negative = 0;
  friend bool operator==(const ReturnPeriodScore&, const ReturnPeriodScore&) = default;
};

// What return `chart` (2 or 3) scores from houses, chartPointHouses filled: 16 to the
// negative score for each of its Ascendant in natal house 1, 6 or 12, its Sun in its
// own house 1, 6 or 12, its Mars in 1, 6, 7 or 12, and more than two of its ten bodies
// in its house 1, 6 or 12; 8 to the positive for the Ascendant in natal house 10, the
// Sun or Jupiter in its house 10, and more than two bodies in its house 10. A point in
// no house (0) counts nowhere.
ReturnPeriodScore ScoreReturnHouses(const GrafoChartSet& set, int chart);

// The transits of one period over the natal points of chart 1, day after day. Each
// transiting planet scores with each natal target on the first day of the period on
// which it lies in any of the target's windows (bounds strict), and never again.
//   negative: Saturn .. Pluto to the Sun, Moon, Mars, Ascendant, Midheaven: 4 within
//     3 degrees of a conjunction, semisquare, square, sesquiquadrate or opposition,
//     2 more within 2;
//   positive: Jupiter .. Pluto to the Sun, Moon, Ascendant, Midheaven: 4 within 4 of
//     a conjunction, 4 of a sextile or trine, 2 more within 2.5; a conjunction that
//     already scored as negative in the period does not score.
class PeriodTransitScan {
 public:
  explicit PeriodTransitScan(const GrafoChartSet& set);
  void ScoreNegativeDay(const EphemerisDay& day, ReturnPeriodScore& score);
  void ScorePositiveDay(const EphemerisDay& day, ReturnPeriodScore& score);

 private:
  static constexpr int kTargets = 5;
  using Marks = std::array<std::array<bool, kTargets + 1>, kEphemerisBodies + 1>;  // [body][target]
  std::array<double, kTargets + 1> negativeTargets_{};
  std::array<double, kTargets + 1> positiveTargets_{};
  Marks negativeMarks_{}, conjunctionMarks_{}, positiveMarks_{};
};

// "RIVOLUZIONE SOLARE VALIDA DAL 15/3/2009 AL 31/12/2009".
std::string ScoreValidityLine(const CalendarDate& from, const CalendarDate& to);

// The report of the subject whose group ends at job.currentRecord - 1 (the progress
// window has stepped past it), after the engine has appended its three charts to
// "grafo". The year, "effe.dat" for the whole year and "grafo" (three whole blocks,
// deleted once read) are checked before anything is printed; each fault is told and
// nothing is printed. Progress runs 0-50 over chart 2's scan, 50-100 over chart 3's.
void WriteSolarReturnScoreReport(SystemState& state, const ForecastProgress& progress);

}  // namespace zephon
