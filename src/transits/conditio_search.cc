/*
 * Checks what the operator entered and, when all of it is usable, runs the day scan.
 * RunConditioSearch collects the orbs, the natal chart, the dates and the conditions into one
 * ConditioSearch, which ScanConditioPeriods then reads. The checks run in a fixed order and the
 * first that fails ends the run with its message and, where there is one, the field it concerns.
 */
#include "transits/conditio_search.h"

#include <algorithm>
#include <cmath>

#include "common/chart_exchange_set.h"
#include "common/civil_date.h"
#include "common/italian_names.h"
#include "common/number_text.h"
#include "common/preferences.h"
#include "common/text_case.h"
#include "transits/conditio_preferences.h"
#include "wheel/print/chart_page.h"

namespace zephon {
namespace {

constexpr std::string_view kCommaFault = "ERRORE NELLE VIRGOLE";
constexpr std::string_view kMonthFault = "PER IL MESE POSSO ACCETTARE VALORI COMPRESI TRA 0 E 12";
constexpr std::string_view kYearFault = "NON POSSO CALCOLARE PER QUEST'ANNO";
constexpr std::string_view kOrderFault = "BISOGNA INVERTIRE LE DATE";
constexpr std::string_view kMissingChoiceFault = "BISOGNA INSERIRE TUTTI GLI ELEMENTI";


// The part's number rounded down; nothing when it is too large to be a number at all.
std::optional<double> WholePart(std::string_view text) {
  const std::optional<double> value = ReadNumberIgnoringBlanks(text);
  if (!value) return std::nullopt;
  // Rounds towards the lower number: "12.7" counts as 12 and "-0.5" as -1.
  return std::floor(*value);
}

// A missing number is out of range, so the callers get one refusal for both cases.
bool InRange(const std::optional<double>& value, double first, double last) {
  return value && *value >= first && *value <= last;
}

// "questo mese APRILE     è di 30 giorni APRILE    ": the name in capitals, ten characters.
std::string DayFault(int month, int length) {
  const std::string name = PadOrCut(UpperCase1252(MonthName(month)), 10);
  // The byte E8 is the accented e of code page 1252, the single-byte encoding in which the name
  // was put in capitals.
  return "questo mese " + name + " \xE8 di " + std::to_string(length) + " giorni " + name;
}

ConditioDate Refused(std::string_view message) { return {std::nullopt, std::string(message)}; }

}  // namespace

// Expects day, month and year with two commas. The month is checked before the day, whose limit
// depends on it, and the year last, so a date with several faults reports the month first.
ConditioDate ReadConditioDate(std::string_view text) {
  if (std::count(text.begin(), text.end(), ',') != 2) return Refused(kCommaFault);
  // Both positions exist, since exactly two commas were counted. In "5,3,2000" they are 1 and 3,
  // which leaves "3" for the month.
  const std::size_t first_comma = text.find(','), second_comma = text.find(',', first_comma + 1);
  const std::optional<double> day = WholePart(text.substr(0, first_comma));
  const std::optional<double> month = WholePart(text.substr(first_comma + 1, second_comma - first_comma - 1));
  const std::optional<double> year = WholePart(text.substr(second_comma + 1));
  if (!InRange(month, 1, 12)) return Refused(kMonthFault);
  const int m = static_cast<int>(*month);
  // Every fourth year has a 29 February here, 1900 too; a year too large for a number
  // is refused below in any case.
  const int length = MonthDays(m, year && IsLeapYearWithoutCenturyRule(*year));
  if (!InRange(day, 1, length)) return Refused(DayFault(m, length));
  // The end year is itself excluded, hence the minus 1.
  if (!InRange(year, kFirstConditioYear, kEndConditioYear - 1)) return Refused(kYearFault);
  // The casts cannot overflow, as all three numbers have passed their ranges.
  return {CalendarDate{static_cast<int>(*day), m, static_cast<int>(*year)}, {}};
}

namespace {

// The box number has a meaning with ConditioField::ConditionBox alone; elsewhere it stays 0.
ConditioResult Refusal(std::string message, std::optional<ConditioField> field = std::nullopt, int box = 0) {
  ConditioResult result;
  result.refusal = ConditioRefusal{std::move(message), field, box};
  return result;
}

}  // namespace

ConditioChart ConditioChartOfSet(const GrafoChartSet& set) {
  ConditioChart chart;
  for (std::size_t p = 1; p <= 10; ++p) chart.reportPoints[p] = set.grafoPoints[1][p];
  // Points 11 and 12, the Ascendant and the Midheaven, are the cusps of houses 1 and 10.
  chart.reportPoints[11] = set.grafoCusps[1][1];
  chart.reportPoints[12] = set.grafoCusps[1][10];
  for (std::size_t h = 1; h <= 12; ++h) chart.cuspsByHouse[h] = set.grafoCusps[1][h];
  // Lets LongitudeInHouse read the cusp after house 12 without a special case.
  chart.cuspsByHouse[13] = chart.cuspsByHouse[1];
  return chart;
}

namespace {

Condition ConditionOfRow(const ConditioBoxes& boxes, int row) {
  // Rows hold three boxes and list positions start at 0: row 1, box 2 is entry 5, and position 3
  // there becomes code 4. An unset box at -1 becomes code 0.
  const auto code = [&](int box) { return boxes.conditionBoxes[static_cast<std::size_t>(3 * row + box)] + 1; };
  return {code(0), code(1), code(2)};
}

}  // namespace

ConditioResult RunConditioSearch(SystemState& state, const ConditioBoxes& boxes) {
  ConditioSearch search;
  // Read anew at each search, so changed orbs count from the next run. The record's values start
  // at 0 and the aspect kinds at 1, hence the shift by one below.
  const PreferenceRecord orbs = ReadConditioPreferences(state.files, kOperatorSettingsRecord);
  // A damaged record's infinite orb would hold on every day, its NaN never: both count
  // as "N", as on the transit graph.
  for (std::size_t k = 1; k <= kConditioAspectKinds; ++k)
    search.conditionOrbs[k] = std::isfinite(orbs.values[k - 1]) ? orbs.values[k - 1] : kNotUsed;
  ReadHeaderRecord(state, state.job.currentRecord);
  const ExchangeSetResult natal = ReadFirstExchangeChart(state.files, FirstChartReading::ConditioReading);
  if (!natal.ok()) return Refusal(natal.error);
  search.chart = ConditioChartOfSet(natal.set);

  const ConditioDate start = ReadConditioDate(boxes.startDate);
  if (!start.date) return Refusal(start.refusal, ConditioField::StartDate);
  const ConditioDate end = ReadConditioDate(boxes.endDate);
  if (!end.date) return Refusal(end.refusal, ConditioField::EndDate);
  search.startDayNumber = DayNumberFromDate(start.date->day, start.date->month, start.date->year);
  search.endDayNumber = DayNumberFromDate(end.date->day, end.date->month, end.date->year);
  // Equal dates pass; they make a span of one day.
  if (search.startDayNumber > search.endDayNumber) return Refusal(std::string(kOrderFault));

  const bool two_conditions = boxes.joinBox > 0;
  // The second row is required when a join is chosen. The loop stops at the first empty box and
  // reports its number.
  const int boxes_needed = two_conditions ? 6 : 3;
  for (int box = 0; box < boxes_needed; ++box)
    if (boxes.conditionBoxes[static_cast<std::size_t>(box)] < 0)
      return Refusal(std::string(kMissingChoiceFault), ConditioField::ConditionBox, box);
  search.first = ConditionOfRow(boxes, 0);
  // Converted even without a join, when its codes may be 0; the join of None set next keeps the
  // scan from using it.
  search.second = ConditionOfRow(boxes, 1);
  // The positions 1 to 3 of the join list must stay in the order of ConditionJoin: Xor, Or, And.
  search.join = two_conditions ? static_cast<ConditionJoin>(boxes.joinBox) : ConditionJoin::None;

  // Comes last because it needs the finished span, and before the scan because the scan relies on
  // the ephemeris covering it.
  if (const std::optional<long> missing = FirstMissingEphemerisDay(search.startDayNumber, search.endDayNumber))
    return Refusal(MissingEphemerisDayMessage(*missing));
  return {ScanConditioPeriods(state.files, search), std::nullopt};
}

}  // namespace zephon
