/*
 * Scores the two solar-return periods of one year and prints a short block for each that has a day
 * in it. GatherInputs turns the subject's record, the ephemeris and the chart exchange file into
 * one checked bundle, or ends the report before any output. The house rules give a period its
 * starting score, and a fresh PeriodTransitScan adds points to it while walking the days. The
 * negative walk has to finish before the positive one starts, because the positive walk reads the
 * conjunction marks it leaves. Both walks index one in-memory list of days by distance from 1
 * January.
 */
#include "reports/forecast/solar_return_score.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "common/file_channels.h"
#include "common/numeric.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {
namespace {

// A window of separations with its own bounds, and what holding it scores.
struct ScoreWindow {
  double low_deg, high_deg;
  bool lowIncluded, highIncluded;
  int points;
  bool conjunction;  // negative: marks the conjunction; positive: needs none marked

  // Each bound is open or closed on its own, because folded separations stop at 0 and 180: a
  // window touching either end must include it or an exact conjunction or opposition would not
  // score.
  bool Holds(double s) const {
    return (lowIncluded ? s >= low_deg : s > low_deg) && (highIncluded ? s <= high_deg : s < high_deg);
  }
};

// Wide and close windows overlap on purpose and their points add up: a separation of 1.5 holds the
// first and sixth rows for 4 + 2 = 6, while 2.5 holds only the first for 4. The close conjunction
// row needs no flag, since the wide row that contains it already sets the mark.
constexpr std::array<ScoreWindow, 10> kNegativeWindows = {{
    {0, 3, true, false, 4, true},        // conjunction
    {42, 48, false, false, 4, false},    // semisquare
    {87, 93, false, false, 4, false},    // square
    {132, 138, false, false, 4, false},  // sesquiquadrate
    {177, 180, false, true, 4, false},   // opposition (177 to 183 folded)
    {0, 2, true, false, 2, false},       // the same, close
    {43, 47, false, false, 2, false},
    {88, 92, false, false, 2, false},
    {133, 137, false, false, 2, false},
    {178, 180, false, true, 2, false},
}};

// Both conjunction rows carry the flag here, so that one marked conjunction suppresses the 4
// points and the extra 2 together.
constexpr std::array<ScoreWindow, 6> kPositiveWindows = {{
    {0, 4, true, false, 4, true},        // conjunction
    {56, 64, false, false, 4, false},    // sextile
    {116, 124, false, false, 4, false},  // trine
    {0, 2.5, true, false, 2, true},      // the same, close
    {57.5, 62.5, false, false, 2, false},
    {117.5, 122.5, false, false, 2, false},
}};

// The order matters to kCounterpartOfPositiveTarget, which holds indices into this list. Mars
// stands only here, so the Ascendant is target 4 in this list but target 3 in the positive one.
constexpr std::array<SetPoint, 6> kNegativeTargets = {SetPoint::Sun,       SetPoint::Sun,
                                                      SetPoint::Moon,      SetPoint::Mars,
                                                      SetPoint::Ascendant, SetPoint::Midheaven};  // [0] unused
constexpr std::array<SetPoint, 5> kPositiveTargets = {SetPoint::Sun, SetPoint::Sun, SetPoint::Moon, SetPoint::Ascendant,
                                                      SetPoint::Midheaven};  // [0] unused
// The negative target that is the same natal point as positive target j.
constexpr std::array<int, 5> kCounterpartOfPositiveTarget = {0, 1, 2, 4, 5};

constexpr int kNegativeWeight = 16, kPositiveWeight = 8;
constexpr int kCrowdedHouse = 3;  // bodies in one house that count as a crowd

bool IsOneOf(int house, std::initializer_list<int> houses) {
  for (int h : houses)
    if (house == h) return true;
  return false;
}

// Truncates the stored doubles to int, so the values must have passed NamesADay first.
CalendarDate DateOfChart(const GrafoChartSet& set, int chart) {
  const auto c = static_cast<std::size_t>(chart);
  return {static_cast<int>(set.grafoDay[c]), static_cast<int>(set.grafoMonth[c]), static_cast<int>(set.grafoYear[c])};
}

// Chart 3's date as read, when its three values are whole numbers that name a day.
bool NamesADay(const GrafoChartSet& set, int chart) {
  const auto c = static_cast<std::size_t>(chart);
  // The range test comes before the cast because converting an out-of-range double to int is
  // undefined. Written as a negated "inside the range", it also rejects NaN, which fails every
  // comparison.
  for (double value : {set.grafoDay[c], set.grafoMonth[c], set.grafoYear[c]})
    if (!(value >= 1 && value <= 9999) || value != static_cast<int>(value)) return false;
  return IsCalendarDate(DateOfChart(set, chart));
}

std::string ScoreLine(std::string_view label, int score) { return std::string(label) + " " + std::to_string(score); }

// The subject's checked inputs; nothing, after telling the operator, when any is wrong.
struct ScoreInputs {
  int year = 0;
  long firstDay = 0, lastDay = 0;
  GrafoChartSet set;
  std::vector<EphemerisDay> days;  // firstDay to lastDay
};

std::optional<ScoreInputs> GatherInputs(SystemState& state) {
  // The current record is already one past the subject's group, so stepping back by the group size
  // lands on the natal chart: with three charts and current record 7, the natal record is 4.
  const int natal_record = state.job.currentRecord - kScoreChartsPerSubject;
  const std::optional<std::string> record = ReadForecastRecord(state.files, natal_record);
  if (!record) return std::nullopt;
  const std::optional<CalendarDate> date = ReadForecastDate(*record, ForecastDateParts::Year);
  if (!date) return std::nullopt;
  ScoreInputs inputs;
  inputs.year = date->year;
  inputs.firstDay = DayNumberFromDate(1, 1, date->year);
  inputs.lastDay = DayNumberFromDate(31, 12, date->year);
  // The year and the ephemeris span are settled before "grafo" is read, so a subject refused here
  // leaves that file unread.
  if (!EphemerisHoldsSpan(inputs.firstDay, inputs.lastDay)) return std::nullopt;
  ExchangeSetResult reading = ReadChartExchangeSet(state.files, ExchangeSetReading::ScoreReading);
  // A bad date is reported through the reading's own error, so the check below handles both kinds
  // of failure with one message box. This relies on ok() turning false once error is set.
  if (reading.ok() && !NamesADay(reading.set, 3))
    reading.error = "Il file \"grafo\" ha una data non valida nel tema 3.";
  if (!reading.ok()) {
    platform::MsgBox(reading.error);
    return std::nullopt;
  }
  inputs.set = reading.set;
  PlaceExchangeChartPoints(inputs.set, kScoreChartsPerSubject);
  EphemerisReader ephemeris(state.files);
  // One entry is pushed for each day even when a read yields nothing, which keeps days[t -
  // firstDay] aligned with the calendar for the scans.
  for (long t = inputs.firstDay; t <= inputs.lastDay; ++t)
    inputs.days.push_back(ephemeris.Read(t).value_or(EphemerisDay{}));
  ephemeris.Close();
  return inputs;
}

}  // namespace

// Counts bodies per house first, then evaluates independent rules that each add a fixed weight.
// One placement can satisfy several: Sun, Mars and a third body in house 6 give 16 + 16 + 16 = 48
// negative points.
ReturnPeriodScore ScoreReturnHouses(const GrafoChartSet& set, int chart) {
  // Indexed directly by house 1 to 12; slot 0 stays unused, because points in no house are skipped
  // below.
  std::array<int, 13> bodies_in_house{};
  for (int k = 1; k <= kPlacedSetPoints; ++k) {
    const auto point = static_cast<SetPoint>(k);
    if (point == SetPoint::Ascendant || point == SetPoint::Midheaven) continue;
    const int house = set.House(chart, point);
    if (house >= 1) ++bodies_in_house[static_cast<std::size_t>(house)];
  }
  // The first index is the chart whose houses are used and the second the chart whose point is
  // placed. The bodies below are instead looked up in the return's own houses.
  const int ascendant = set.chartPointHouses[1][static_cast<std::size_t>(chart)];  // in the natal houses
  const int sun = set.House(chart, SetPoint::Sun);
  const int mars = set.House(chart, SetPoint::Mars);
  const int jupiter = set.House(chart, SetPoint::Jupiter);
  const bool negative_rules[] = {
      IsOneOf(ascendant, {1, 6, 12}),      IsOneOf(sun, {1, 6, 12}),
      IsOneOf(mars, {1, 6, 7, 12}),        bodies_in_house[1] >= kCrowdedHouse,
      bodies_in_house[6] >= kCrowdedHouse, bodies_in_house[12] >= kCrowdedHouse,
  };
  const bool positive_rules[] = {ascendant == 10, sun == 10, jupiter == 10, bodies_in_house[10] >= kCrowdedHouse};
  ReturnPeriodScore score;
  for (bool holds : negative_rules) score.negative += holds ? kNegativeWeight : 0;
  for (bool holds : positive_rules) score.positive += holds ? kPositiveWeight : 0;
  return score;
}

// Stores the natal longitudes under the same index j as the target lists, so the marks, the
// targets and the counterpart table can all be addressed by j.
PeriodTransitScan::PeriodTransitScan(const GrafoChartSet& set) {
  for (std::size_t j = 1; j < kNegativeTargets.size(); ++j) negativeTargets_[j] = set.Point(1, kNegativeTargets[j]);
  for (std::size_t j = 1; j < kPositiveTargets.size(); ++j) positiveTargets_[j] = set.Point(1, kPositiveTargets[j]);
}

void PeriodTransitScan::ScoreNegativeDay(const EphemerisDay& day, ReturnPeriodScore& score) {
  for (int body = static_cast<int>(EphemerisBody::Saturn); body <= kEphemerisBodies; ++body) {
    const auto b = static_cast<std::size_t>(body);
    for (std::size_t j = 1; j < kNegativeTargets.size(); ++j) {
      // Tested before the windows and not inside their loop, so all windows holding on the first
      // day count together and later days add nothing. A planet 2.9 degrees from a target on its
      // first day scores 4, and nothing more when it closes to 1.5 the next day.
      if (negativeMarks_[b][j]) continue;
      const double s = FoldedSeparation(day.longitude_deg[b], negativeTargets_[j]);
      for (const ScoreWindow& window : kNegativeWindows) {
        if (!window.Holds(s)) continue;
        negativeMarks_[b][j] = true;
        // Set only when the conjunction itself did the scoring. If Saturn first scores by a square
        // to the Sun, a later conjunction in the same period leaves no mark here and can still
        // count as positive.
        if (window.conjunction) conjunctionMarks_[b][j] = true;
        score.negative += window.points;
      }
    }
  }
}

// Needs ScoreNegativeDay to have run over the whole period first. Jupiter is scanned only here, so
// its conjunctions are never held back by a mark.
void PeriodTransitScan::ScorePositiveDay(const EphemerisDay& day, ReturnPeriodScore& score) {
  for (int body = static_cast<int>(EphemerisBody::Jupiter); body <= kEphemerisBodies; ++body) {
    const auto b = static_cast<std::size_t>(body);
    for (std::size_t j = 1; j < kPositiveTargets.size(); ++j) {
      if (positiveMarks_[b][j]) continue;
      const double s = FoldedSeparation(day.longitude_deg[b], positiveTargets_[j]);
      const bool conjunction_scored = conjunctionMarks_[b][static_cast<std::size_t>(kCounterpartOfPositiveTarget[j])];
      for (const ScoreWindow& window : kPositiveWindows) {
        // A suppressed conjunction is skipped without setting the positive mark, so the same
        // planet can still score a sextile or trine to that target on another day.
        if (!window.Holds(s) || (window.conjunction && conjunction_scored)) continue;
        positiveMarks_[b][j] = true;
        score.positive += window.points;
      }
    }
  }
}

std::string ScoreValidityLine(const CalendarDate& from, const CalendarDate& to) {
  auto text = [](const CalendarDate& d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
  };
  return "RIVOLUZIONE SOLARE VALIDA DAL " + text(from) + " AL " + text(to);
}

void WriteSolarReturnScoreReport(SystemState& state, const ForecastProgress& progress) {
  const std::optional<ScoreInputs> inputs = GatherInputs(state);
  if (!inputs) return;
  const CalendarDate split = DateOfChart(inputs->set, 3);
  const long split_day = DayNumberFromDate(split.day, split.month, split.year);
  // Either 364 or 365, so the progress division below cannot be by zero.
  const long span = inputs->lastDay - inputs->firstDay;
  for (int chart = 2; chart <= kScoreChartsPerSubject; ++chart) {
    const bool first = chart == 2;
    // The split day belongs to chart 2. Each period is therefore a prefix or a suffix of the year,
    // which is why testing only the first and last day is enough to find an empty one.
    auto in_period = [&](long t) { return first ? t <= split_day : t > split_day; };
    // A return that rules no day of the year (the later one of a 30 or 31 December
    // birthday, which the reading dates 1 January of the next year) scores nothing.
    if (!in_period(inputs->firstDay) && !in_period(inputs->lastDay)) continue;
    // The split date is printed in both blocks, as the end of the first period and the start of
    // the second, although its transits are scored only in the first.
    const CalendarDate from = first ? CalendarDate{1, 1, inputs->year} : split;
    const CalendarDate to = first ? split : CalendarDate{31, 12, split.year};

    ReturnPeriodScore score = ScoreReturnHouses(inputs->set, chart);
    // Built anew for each chart, because the marks last for one period: a planet that scored under
    // chart 2 may score again under chart 3.
    PeriodTransitScan scan(inputs->set);
    const int base = first ? 0 : 50;
    for (long t = inputs->firstDay; t <= inputs->lastDay; ++t) {
      // Advances over the whole year, including days outside the period, so each chart fills its
      // full half: the last day gives 50 for chart 2 and 100 for chart 3.
      if (progress) progress(base + static_cast<int>(50 * (t - inputs->firstDay) / span));
      if (in_period(t)) scan.ScoreNegativeDay(inputs->days[static_cast<std::size_t>(t - inputs->firstDay)], score);
    }
    // A separate pass, not merged with the one above: a conjunction marked late in the period must
    // also suppress positive points on earlier days, when the planet was perhaps 3.5 degrees away.
    for (long t = inputs->firstDay; t <= inputs->lastDay; ++t)
      if (in_period(t)) scan.ScorePositiveDay(inputs->days[static_cast<std::size_t>(t - inputs->firstDay)], score);

    state.files.PrintLine(kReportChannel, ScoreValidityLine(from, to));
    state.files.PrintLine(kReportChannel, ScoreLine("PUNTEGGIO POSITIVO :", score.positive));
    state.files.PrintLine(kReportChannel, ScoreLine("PUNTEGGIO NEGATIVO :", score.negative));
    state.files.PrintLine(kReportChannel);
    state.files.PrintLine(kReportChannel);
  }
}

}  // namespace zephon
