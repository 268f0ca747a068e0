#include "input/chart_prompts.h"

#include "common/number_text.h"
#include "common/program_table.h"

namespace zephon {
namespace {

struct ProgramPrompt {
  MenuProgram program;
  PeriodPrompt prompt;
};

constexpr ProgramPrompt kPeriodPrompts[] = {
    {MenuProgram::Prog30Giorni, {"Per quale mese vuoi l'analisi (MM AAAA)", false, true, true, false}},
    {MenuProgram::Prog730Giorni,
     {"Da quando devono cominciare le previsioni (MM AAAA)", false, true, true, false}},
    {MenuProgram::ProgAgenda,
     {"Da quando devono cominciare le previsioni (GG MM AAAA)", true, true, true, false}},
    {MenuProgram::ProgVita, {"Per quale periodo vuoi le previsioni (AAAA-AAAA)", false, false, false, true}},
    {MenuProgram::Prog144, {"Per quale giorno vuoi le previsioni (GG MM AAAA)", true, true, true, false}},
    {MenuProgram::ProgScanner, {"PER QUALE ANNO VUOI LE PREVISIONI (AAAA)", false, false, true, false}},
};

}  // namespace

std::optional<ChartKind> KindOfChart(const ChartCounts& counts, int chart_number) {
  if (chart_number <= counts.natalCount) return ChartKind::Natal;
  if (chart_number <= counts.natalCount + counts.solarReturnCount) return ChartKind::SolarReturn;
  if (chart_number <= counts.natalCount + counts.solarReturnCount + counts.lunarReturnCount)
    return ChartKind::LunarReturn;
  return std::nullopt;
}

std::string ChartTitle(ChartKind kind, int chart_number, int program_code) {
  std::string title = "OROSCOPO N." + NumberText(chart_number);
  if (kind == ChartKind::Natal) return title + " (OROSCOPO NATALE)                    ";
  if (IsProgram(program_code, MenuProgram::ProgDoubvis)) title += NumberText(chart_number + 1);
  return title + (kind == ChartKind::LunarReturn ? " (RIVOLUZIONE LUNARE)    " : " (RIVOLUZIONE SOLARE)    ");
}

std::optional<PeriodPrompt> NatalPeriodPrompt(int program_code) {
  for (const ProgramPrompt& p : kPeriodPrompts)
    if (IsProgram(program_code, p.program)) return p.prompt;
  return std::nullopt;
}

}  // namespace zephon
