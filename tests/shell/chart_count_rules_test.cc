/*
 * Checks the rules behind the chart count questions without a window: how three typed answers
 * become chart counts or a refusal, and which questions a program shows. The count cases pass
 * through CheckCase, which calls AcceptChartCounts on a fresh ChartCounts and JobState and
 * compares what it wrote there. Counts are compared after a refusal too, because some rules store
 * them before refusing.
 */
#include "shell/chart_count_rules.h"

#include <gtest/gtest.h>

#include "common/program_table.h"

namespace zephon {
namespace {

using P = MenuProgram;

struct CountCase {
  MenuProgram program;
  std::array<std::string, kCountRows> answers;
  // Expected counts after CONTINUA, or the refusal.
  int natal, solar, lunar, total;
  // Empty when the answers are accepted. The total is compared just in that case, so its value in
  // a refused row has no effect.
  std::string refusal;
};

void CheckCase(const CountCase& c) {
  ChartCounts counts;
  JobState job;
  // An arbitrary start value: acceptance must set it to 1 and a refusal must leave it alone.
  job.currentRecord = 7;
  const auto refusal = AcceptChartCounts(ProgramCode(c.program), c.answers, counts, job);
  const std::string where = "program " + std::to_string(ProgramCode(c.program)) + " answers '" + c.answers[0] +
                            "', '" + c.answers[1] + "', '" + c.answers[2] + "'";
  EXPECT_EQ(refusal.value_or(""), c.refusal) << where;
  EXPECT_EQ(counts.natalCount, c.natal) << where;
  EXPECT_EQ(counts.solarReturnCount, c.solar) << where;
  EXPECT_EQ(counts.lunarReturnCount, c.lunar) << where;
  if (c.refusal.empty()) {
    EXPECT_EQ(counts.totalCharts, c.total) << where;
    EXPECT_EQ(job.currentRecord, 1) << where;
  } else {
    EXPECT_EQ(job.currentRecord, 7) << where;
  }
}

// The byte e8 is an accented e in the single-byte Western code page, not UTF-8. The blank after it
// also ends the hex escape, which would otherwise take in the digits of 100.
const std::string kTooMany = "il numero massimo di oroscopi consentito \xe8 100";
const std::string kYears = "bisogna inserire un valore pari ad 1 o a 2";
const std::string kNoS = "bisogna rispondere almeno una volta 'S' per poter continuare";
const std::string kNone = "bisogna fissare un numero minimo di oroscopi per poter continuare";
const std::string kWhole = "il numero di oroscopi deve essere un numero intero, zero o maggiore";

TEST(ChartCountRules, EveryProgramsRule) {
  // Some programs multiply the first answer: the month forecast turns 25 into 25 * 4 = 100, and
  // Prog730Giorni turns 2 into 2 * 4 = 8 for two years but 2 * 3 = 6 for one. Their limit of 100
  // applies to the product, so 34 * 3 = 102 is refused. For couples it applies to the typed
  // number: 100 couples pass as 200 charts, 101 are refused undoubled. For ProgDoubvis an S counts
  // two charts, whatever its case or surrounding blanks, but SI does not count as S.
  const CountCase cases[] = {
      {P::ProgChisei, {"1", "", ""}, 1, 0, 0, 1, ""},
      {P::ProgVideo, {"2", "1", "1"}, 2, 1, 1, 4, ""},
      {P::Prog30Giorni, {"25", "", ""}, 100, 0, 0, 100, ""},
      {P::Prog30Giorni, {"26", "", ""}, 104, 0, 0, 0, kTooMany},
      {P::Prog730Giorni, {"2", "2", ""}, 8, 0, 0, 8, ""},
      {P::Prog730Giorni, {"2", "1", ""}, 6, 0, 0, 6, ""},
      {P::Prog730Giorni, {"2", "3", ""}, 2, 3, 0, 0, kYears},
      {P::Prog730Giorni, {"2", "", ""}, 2, 0, 0, 0, kYears},
      {P::Prog730Giorni, {"34", "1", ""}, 102, 0, 0, 0, kTooMany},
      {P::ProgScanner, {"4", "", ""}, 12, 0, 0, 12, ""},
      {P::ProgCoppia, {"60", "", ""}, 120, 0, 0, 120, ""},
      {P::ProgSinastria, {"100", "", ""}, 200, 0, 0, 200, ""},
      {P::ProgComposito, {"101", "", ""}, 101, 0, 0, 0, kTooMany},
      {P::ProgB, {"3", "1", ""}, 6, 1, 0, 7, ""},
      {P::ProgDoubvis, {"s", " S ", "N"}, 2, 2, 0, 4, ""},
      {P::ProgDoubvis, {"N", "N", "N"}, 0, 0, 0, 0, kNoS},
      {P::ProgDoubvis, {"SI", "", "1"}, 0, 0, 0, 0, kNoS},
      {P::ProgMolriv, {"", "0", "0"}, 0, 0, 0, 0, kNone},
      {P::ProgMolriv, {"", "1", "2"}, 0, 1, 2, 3, ""},
      {P::ProgPlanis, {"3abc", "", ""}, 3, 0, 0, 3, ""},
      {P::ProgPlanis, {"abc", "", ""}, 0, 0, 0, 0, kNone},
      {P::ProgVideo, {"60", "30", "11"}, 60, 30, 11, 0, kTooMany},
  };
  for (const CountCase& c : cases) CheckCase(c);
}

// Guards the fault of negative and fractional counts reaching the input window.
TEST(ChartCountRules, RefusesNegativeAndFractionalCounts) {
  // The whole-number refusals leave no count behind: the valid 2 typed ahead of -3 still gives
  // natalCount 0. The years answer of Prog730Giorni has its own rule, so 1.5 there leaves
  // natalCount at 1 and solarReturnCount at -1.
  const CountCase cases[] = {
      {P::ProgChisei, {"-1", "", ""}, 0, 0, 0, 0, kWhole},
      {P::ProgVideo, {"2", "-3", "1"}, 0, 0, 0, 0, kWhole},
      {P::ProgChisei, {"1.5", "", ""}, 0, 0, 0, 0, kWhole},
      {P::ProgCoppia, {"99999999999", "", ""}, 0, 0, 0, 0, kWhole},
      // An exponent letter ends a typed number: "1e9" is one couple, as "1 coppia" is.
      {P::ProgCoppia, {"1e9", "", ""}, 2, 0, 0, 2, ""},
      {P::Prog730Giorni, {"1", "1.5", ""}, 1, -1, 0, 0, kYears},
      {P::ProgChisei, {"2.0", "", ""}, 2, 0, 0, 2, ""},
  };
  for (const CountCase& c : cases) CheckCase(c);
}

TEST(ChartCountRules, QuestionsByProgram) {
  struct Row {
    MenuProgram program;
    std::array<bool, kCountRows> shown;
    std::string natal_text, solar_text;
  };
  const std::string natal = "Quanti oroscopi vuoi ?";
  const std::string solar = "Quante rivoluzioni solari vuoi ?";
  // Texts are compared for hidden rows as well: these keep the default wording, as ProgMolriv does
  // for its hidden first question.
  const Row rows[] = {
      {P::ProgVideo, {true, true, true}, natal, solar},
      {P::ProgL, {true, true, true}, natal, solar},
      {P::ProgB, {true, true, true}, natal, solar},
      {P::ProgRicerca, {true, true, true}, natal, solar},
      {P::ProgMolriv, {false, true, true}, natal, solar},
      {P::ProgPlanis, {true, false, false}, natal, solar},
      {P::Prog144, {true, false, false}, natal, solar},
      {P::ProgConditio, {true, false, false}, natal, solar},
      {P::Prog30Giorni, {true, false, false}, natal, solar},
      {P::ProgScanner, {true, false, false}, natal, solar},
      {P::Prog730Giorni, {true, true, false}, natal, "Analisi per  1 o 2 anni ?"},
      {P::ProgCoppia, {true, false, false}, "Quante coppie di oroscopi vuoi ?", solar},
      {P::ProgComposito, {true, false, false}, "Quante coppie di oroscopi vuoi ?", solar},
      {P::ProgDoubvis, {true, true, true}, "Vuoi comparare due cieli? (S/N)", "Vuoi esaminare una R.S.? (S/N)"},
  };
  for (const Row& row : rows) {
    const int code = ProgramCode(row.program);
    const CountQuestions questions = QuestionsForProgram(code);
    EXPECT_EQ(questions.shown, row.shown) << "program " << code;
    EXPECT_EQ(questions.texts[0], row.natal_text) << "program " << code;
    EXPECT_EQ(questions.texts[1], row.solar_text) << "program " << code;
  }
  EXPECT_EQ(QuestionsForProgram(10).texts[2], "Vuoi esaminare una R.L.? (S/N)");
  EXPECT_EQ(QuestionsForProgram(1).texts[2], "Quante rivoluzioni lunari vuoi ?");
}

}  // namespace
}  // namespace zephon
