/*
 * Checks the texts and choices that depend on a chart's number and on the menu program. The chart
 * counts and a number give the kind of chart, and that kind, the number and the program's code
 * give the title. The period prompt is looked up by program code alone.
 */
#include "input/chart_prompts.h"

#include <gtest/gtest.h>

#include "common/program_table.h"

namespace zephon {
namespace {

TEST(ChartPrompts, KindAndTitleOfEachChart) {
  // Numbers run through the natal charts first, then solar, then lunar returns: here 1 and 2 are
  // natal, 3 is solar, 4 is lunar and 5 has no kind.
  const ChartCounts counts{2, 1, 1, 4};
  struct Case {
    int chart_number;
    MenuProgram program;
    ChartKind kind;
    const char* title;
  } const cases[] = {
      {1, MenuProgram::ProgChisei, ChartKind::Natal, "OROSCOPO N. 1 (OROSCOPO NATALE)                    "},
      {2, MenuProgram::ProgDoubvis, ChartKind::Natal, "OROSCOPO N. 2 (OROSCOPO NATALE)                    "},
      {3, MenuProgram::ProgMolriv, ChartKind::SolarReturn, "OROSCOPO N. 3 (RIVOLUZIONE SOLARE)    "},
      {3, MenuProgram::ProgDoubvis, ChartKind::SolarReturn, "OROSCOPO N. 3 4 (RIVOLUZIONE SOLARE)    "},
      {4, MenuProgram::ProgMolriv, ChartKind::LunarReturn, "OROSCOPO N. 4 (RIVOLUZIONE LUNARE)    "},
      {4, MenuProgram::ProgDoubvis, ChartKind::LunarReturn, "OROSCOPO N. 4 5 (RIVOLUZIONE LUNARE)    "},
  };
  for (const Case& c : cases) {
    const ChartKind kind = KindOfChart(counts, c.chart_number).value();
    EXPECT_EQ(kind, c.kind) << c.chart_number;
    // The trailing blanks count in this comparison. With ProgDoubvis a return's title carries two
    // numbers, "3 4" for chart 3, while a natal title keeps one.
    EXPECT_EQ(ChartTitle(kind, c.chart_number, ProgramCode(c.program)), c.title);
  }
  EXPECT_EQ(KindOfChart(counts, 5), std::nullopt);
  // With no natal charts, number 1 is already a solar return.
  EXPECT_EQ(KindOfChart({0, 2, 0, 2}, 1), ChartKind::SolarReturn);
}

TEST(ChartPrompts, PeriodOfTheForecastPrograms) {
  EXPECT_FALSE(NatalPeriodPrompt(13).has_value());
  EXPECT_FALSE(NatalPeriodPrompt(1).has_value());
  const PeriodPrompt month = *NatalPeriodPrompt(19);
  EXPECT_EQ(month.caption, "Per quale mese vuoi l'analisi (MM AAAA)");
  EXPECT_FALSE(month.day);
  EXPECT_TRUE(month.month && month.year);
  EXPECT_TRUE(NatalPeriodPrompt(22)->period_list);
  const PeriodPrompt year = *NatalPeriodPrompt(31);
  EXPECT_TRUE(year.year && !year.month && !year.day);
  EXPECT_TRUE(NatalPeriodPrompt(21)->day && NatalPeriodPrompt(24)->day);
}

}  // namespace
}  // namespace zephon
