#include "shell/chart_count_rules.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

struct CountCase {
  int program;
  std::array<std::string, kCountRows> answers;
  // Expected counts after CONTINUA, or the refusal.
  int natal, solar, lunar, total;
  std::string refusal;
};

void CheckCase(const CountCase& c) {
  ChartCounts counts;
  JobState job;
  job.currentRecord = 7;
  const auto refusal = AcceptChartCounts(c.program, c.answers, counts, job);
  const std::string where = "program " + std::to_string(c.program) + " answers '" + c.answers[0] +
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

const std::string kTooMany = "il numero massimo di oroscopi consentito \xe8 100";
const std::string kYears = "bisogna inserire un valore pari ad 1 o a 2";
const std::string kNoS = "bisogna rispondere almeno una volta 'S' per poter continuare";
const std::string kNone = "bisogna fissare un numero minimo di oroscopi per poter continuare";
const std::string kWhole = "il numero di oroscopi deve essere un numero intero, zero o maggiore";

TEST(ChartCountRules, EveryProgramsRule) {
  const CountCase cases[] = {
      {13, {"1", "", ""}, 1, 0, 0, 1, ""},
      {1, {"2", "1", "1"}, 2, 1, 1, 4, ""},
      {19, {"25", "", ""}, 100, 0, 0, 100, ""},
      {19, {"26", "", ""}, 104, 0, 0, 0, kTooMany},
      {20, {"2", "2", ""}, 8, 0, 0, 8, ""},
      {20, {"2", "1", ""}, 6, 0, 0, 6, ""},
      {20, {"2", "3", ""}, 2, 3, 0, 0, kYears},
      {20, {"2", "", ""}, 2, 0, 0, 0, kYears},
      {20, {"34", "1", ""}, 102, 0, 0, 0, kTooMany},
      {31, {"4", "", ""}, 12, 0, 0, 12, ""},
      {7, {"60", "", ""}, 120, 0, 0, 120, ""},
      {8, {"100", "", ""}, 200, 0, 0, 200, ""},
      {9, {"101", "", ""}, 101, 0, 0, 0, kTooMany},
      {11, {"3", "1", ""}, 6, 1, 0, 7, ""},
      {10, {"s", " S ", "N"}, 2, 2, 0, 4, ""},
      {10, {"N", "N", "N"}, 0, 0, 0, 0, kNoS},
      {10, {"SI", "", "1"}, 0, 0, 0, 0, kNoS},
      {2, {"", "0", "0"}, 0, 0, 0, 0, kNone},
      {2, {"", "1", "2"}, 0, 1, 2, 3, ""},
      {4, {"3abc", "", ""}, 3, 0, 0, 3, ""},
      {4, {"abc", "", ""}, 0, 0, 0, 0, kNone},
      {1, {"60", "30", "11"}, 60, 30, 11, 0, kTooMany},
  };
  for (const CountCase& c : cases) CheckCase(c);
}

// Guards the fault of negative and fractional counts reaching the input window.
TEST(ChartCountRules, RefusesNegativeAndFractionalCounts) {
  const CountCase cases[] = {
      {13, {"-1", "", ""}, 0, 0, 0, 0, kWhole},
      {1, {"2", "-3", "1"}, 0, 0, 0, 0, kWhole},
      {13, {"1.5", "", ""}, 0, 0, 0, 0, kWhole},
      {7, {"1e9", "", ""}, 0, 0, 0, 0, kWhole},
      {20, {"1", "1.5", ""}, 1, -1, 0, 0, kYears},
      {13, {"2.0", "", ""}, 2, 0, 0, 2, ""},
  };
  for (const CountCase& c : cases) CheckCase(c);
}

TEST(ChartCountRules, QuestionsByProgram) {
  struct Row {
    int program;
    std::array<bool, kCountRows> shown;
    std::string natal_text, solar_text;
  };
  const std::string natal = "Quanti oroscopi vuoi ?";
  const std::string solar = "Quante rivoluzioni solari vuoi ?";
  const Row rows[] = {
      {1, {true, true, true}, natal, solar},
      {30, {true, true, true}, natal, solar},
      {11, {true, true, true}, natal, solar},
      {23, {true, true, true}, natal, solar},
      {2, {false, true, true}, natal, solar},
      {4, {true, false, false}, natal, solar},
      {24, {true, false, false}, natal, solar},
      {32, {true, false, false}, natal, solar},
      {19, {true, false, false}, natal, solar},
      {31, {true, false, false}, natal, solar},
      {20, {true, true, false}, natal, "Analisi per  1 o 2 anni ?"},
      {7, {true, false, false}, "Quante coppie di oroscopi vuoi ?", solar},
      {9, {true, false, false}, "Quante coppie di oroscopi vuoi ?", solar},
      {10, {true, true, true}, "Vuoi comparare due cieli? (S/N)", "Vuoi esaminare una R.S.? (S/N)"},
  };
  for (const Row& row : rows) {
    const CountQuestions questions = QuestionsForProgram(row.program);
    EXPECT_EQ(questions.shown, row.shown) << "program " << row.program;
    EXPECT_EQ(questions.texts[0], row.natal_text) << "program " << row.program;
    EXPECT_EQ(questions.texts[1], row.solar_text) << "program " << row.program;
  }
  EXPECT_EQ(QuestionsForProgram(10).texts[2], "Vuoi esaminare una R.L.? (S/N)");
  EXPECT_EQ(QuestionsForProgram(1).texts[2], "Quante rivoluzioni lunari vuoi ?");
}

}  // namespace
}  // namespace zephon
