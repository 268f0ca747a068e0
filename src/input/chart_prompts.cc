/*
 * Derives the kind of a chart from its number and the counts of the job, and the title and period
 * prompt that go with it.
 */
#include "input/chart_prompts.h"

#include "common/number_text.h"

namespace zephon {

std::optional<ChartKind> KindOfChart(const ChartCounts& counts, int chart_number) {
  // The bounds are running totals: with 2 natal, 1 solar and 1 lunar chart, number 3 is solar, 4
  // is lunar and 5 gives nothing.
  if (chart_number <= counts.natalCount) return ChartKind::Natal;
  if (chart_number <= counts.natalCount + counts.solarReturnCount) return ChartKind::SolarReturn;
  if (chart_number <= counts.natalCount + counts.solarReturnCount + counts.lunarReturnCount)
    return ChartKind::LunarReturn;
  return std::nullopt;
}

std::string ChartTitle(ChartKind kind, int chart_number, int program_code) {
  std::string title = "OROSCOPO N." + NumberText(chart_number);
  if (kind == ChartKind::Natal) return title + " (OROSCOPO NATALE)                    ";
  // Natal titles have already returned, so only returns can show a second number.
  if (TraitsOf(program_code).returnsInPairs) title += NumberText(chart_number + 1);
  return title + (kind == ChartKind::LunarReturn ? " (RIVOLUZIONE LUNARE)    " : " (RIVOLUZIONE SOLARE)    ");
}

std::optional<PeriodPrompt> NatalPeriodPrompt(int program_code) {
  const ProgramTraits& program = TraitsOf(program_code);
  if (!AsksPeriod(program)) return std::nullopt;
  return program.period;
}

}  // namespace zephon
