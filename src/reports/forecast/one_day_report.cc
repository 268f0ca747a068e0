/*
 * Compares one day's planetary positions with a natal chart and prints the paragraphs that the
 * day's rules select. Inputs are gathered and checked first; then the separations are tabulated,
 * the rules are walked in order to give a list of paragraph numbers, and that list is printed. The
 * numbers depend on rule order, since each rule owns a block of consecutive paragraphs that begins
 * where the previous block ends. Variants come from the generator in the shared state, which is
 * seeded before the first choice.
 */
#include "reports/forecast/one_day_report.h"

#include <optional>

#include "common/chart_exchange_set.h"
#include "common/file_channels.h"
#include "common/numeric.h"
#include "common/text_library.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "reports/forecast/forecast_checks.h"

namespace zephon {
namespace {

// Natal points 1 to 12 of the rules: the ten bodies, the Ascendant, the Midheaven.
using A = AspectPoint;
// Position matters: entry p - 1 is the point a rule calls p, so entry 10, the Ascendant, answers
// to 11.
constexpr std::array<AspectPoint, kDayNatalPoints> kNatalPoints = {
    A::Sun, A::Moon, A::Mercury, A::Venus, A::Mars, A::Jupiter, A::Saturn, A::Uranus, A::Neptune, A::Pluto,
    A::Ascendant, A::Midheaven};

// The paragraph of a block that starts after paragraph `block_start`; 0 (nothing) for
// a block of no paragraphs.
int ChooseInBlock(int block_start, int variant_count, VariantGenerator& variants) {
  if (variant_count < 1) return 0;
  return block_start + variants.ChooseVariant(variant_count);
}

// The forecast's day, its files and its ephemeris record; nothing, after telling the
// operator, when any of them is missing or wrong.
struct OneDayInputs {
  std::vector<DayRule> rules;
  EphemerisDay day;
};

std::optional<OneDayInputs> GatherInputs(SystemState& state, ReportLibraries& libraries) {
  const std::optional<std::string> record = ReadForecastRecord(state.files, state.job.currentRecord);
  if (!record) return std::nullopt;
  const std::optional<CalendarDate> date = ReadForecastDate(*record, ForecastDateParts::DayMonthYear);
  if (!date) return std::nullopt;
  DayRuleFile rule_file = LoadDayRules();
  if (!rule_file.ok()) {
    platform::MsgBox(rule_file.error);
    return std::nullopt;
  }
  const std::string_view library_names[] = {kOneDayLibraryName};
  if (!libraries.AllReadable(library_names)) return std::nullopt;
  const long day_number = DayNumberFromDate(date->day, date->month, date->year);
  if (!EphemerisHoldsSpan(day_number, day_number)) return std::nullopt;
  EphemerisReader ephemeris(state.files);
  const std::optional<EphemerisDay> day = ephemeris.Read(day_number);
  // Closed before the result is tested, so this happens on both paths.
  ephemeris.Close();
  if (!day) {
    platform::MsgBox(MissingEphemerisDayMessage(day_number));
    return std::nullopt;
  }
  return OneDayInputs{std::move(rule_file.rules), *day};
}

}  // namespace

OneDayNatalPoints NatalPointsOfChart(const ChartState& chart) {
  OneDayNatalPoints natal{};
  for (std::size_t p = 1; p <= kDayNatalPoints; ++p) natal[p] = chart.Longitude(kNatalPoints[p - 1]);
  return natal;
}

DaySeparations ComputeDaySeparations(const OneDayNatalPoints& natal, const EphemerisDay& day) {
  DaySeparations separations{};
  for (std::size_t t = 1; t <= kDayTransitBodies; ++t)
    for (std::size_t p = 1; p <= kDayNatalPoints; ++p)
      separations[t][p] = FoldedSeparation(natal[p], day.longitude_deg[t]);
  return separations;
}

std::vector<int> ChooseOneDayParagraphs(std::span<const DayRule> rules, const DaySeparations& separations,
                                        VariantGenerator& variants) {
  std::vector<int> paragraphs = {variants.ChooseVariant(kDayIntroductions)};
  int block_start = kDayIntroductions;
  int pending_heading = 0;
  for (const DayRule& rule : rules) {
    if (rule.ruleKind == static_cast<int>(DayRuleKind::Heading)) {
      // Chosen when the heading is read, even if no rule under it holds, so moving this call would
      // change the order of draws from the generator.
      pending_heading = ChooseInBlock(block_start, rule.variantCount, variants);
    } else {
      // The rule's numbers index the table directly, so they must lie within 1-10 and 1-12.
      const double separation =
          separations[static_cast<std::size_t>(rule.transitBody)][static_cast<std::size_t>(rule.natalPoint)];
      // The count is tested before the heading is released, so that a rule with no paragraphs
      // cannot print a heading alone.
      if (DayRuleHolds(rule.ruleKind, separation) && rule.variantCount > 0) {
        if (pending_heading != 0) paragraphs.push_back(pending_heading);
        pending_heading = 0;
        paragraphs.push_back(ChooseInBlock(block_start, rule.variantCount, variants));
      }
    }
    // Advances for headings and for rules that fail too. After 3 introductions, a heading of 2
    // owns paragraphs 4-5, a rule of 4 owns 6-9 and the next block starts at 10, whether or not
    // the rule held.
    block_start += rule.variantCount;
  }
  return paragraphs;
}

void WriteOneDayReport(SystemState& state) {
  state.variants.SeedFromClock();
  ReportLibraries libraries;
  if (const std::optional<OneDayInputs> inputs = GatherInputs(state, libraries)) {
    const DaySeparations separations = ComputeDaySeparations(NatalPointsOfChart(state.chart), inputs->day);
    ParagraphPrinter printer(state.files, kReportChannel, libraries);
    state.files.PrintLine(kReportChannel);
    for (int paragraph : ChooseOneDayParagraphs(inputs->rules, separations, state.variants))
      printer.Print(kOneDayLibraryName, paragraph);
    state.files.PrintLine(kReportChannel);
    state.files.PrintLine(kReportChannel, kOneDayCreditLine);
  }
  // Stands outside the condition, so the exchange file is also deleted when a check failed and
  // nothing was printed; its channel is closed first.
  state.files.Close(kGrafoChannel);
  platform::DeleteFile(kChartExchangeFileName);
}

}  // namespace zephon
