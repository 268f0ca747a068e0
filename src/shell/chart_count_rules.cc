/*
 * Chooses the dialog's questions from the program's countRows trait and turns the answers into
 * chart counts under the same trait, so the two functions must agree on what each row means.
 * AcceptChartCounts reads all the rows first, then converts subjects into charts, checks the
 * limits, and doubles the counts of programs that work in pairs. The order matters, because the
 * limit applies to the charts before doubling.
 */
#include "shell/chart_count_rules.h"

#include <cmath>

#include "common/number_text.h"
#include "common/program_table.h"
#include "common/text_case.h"

namespace zephon {
namespace {

constexpr std::string_view kYearsQuestion = "Analisi per  1 o 2 anni ?";
constexpr std::string_view kCouplesQuestion = "Quante coppie di oroscopi vuoi ?";
constexpr std::array<std::string_view, kCountRows> kComparisonQuestions = {
    "Vuoi comparare due cieli? (S/N)", "Vuoi esaminare una R.S.? (S/N)",
    "Vuoi esaminare una R.L.? (S/N)"};

constexpr std::string_view kYearsRefusal = "bisogna inserire un valore pari ad 1 o a 2";
constexpr std::string_view kTooManyRefusal = "il numero massimo di oroscopi consentito \xe8 100";
constexpr std::string_view kNoAnswerSRefusal =
    "bisogna rispondere almeno una volta 'S' per poter continuare";
constexpr std::string_view kNoChartRefusal =
    "bisogna fissare un numero minimo di oroscopi per poter continuare";
constexpr std::string_view kWholeNumberRefusal =
    "il numero di oroscopi deve essere un numero intero, zero o maggiore";

// A count the dialog takes: a whole number, not negative, and small enough that the
// limit check below sees it as it is.
bool IsWholeCount(double value) {
  // 2.5 fails because its floor is 2, and a NaN fails every comparison. The upper bound also keeps
  // the later cast to int in range.
  return value >= 0 && value == std::floor(value) && value <= 1e6;
}

}  // namespace

CountQuestions QuestionsForProgram(int code) {
  CountQuestions questions;
  // The texts start as the standard questions, so a case replaces those that differ and leaves the
  // rest.
  switch (TraitsOf(code).countRows) {
    case CountRows::AllThree: questions.shown = {true, true, true}; break;
    case CountRows::ReturnsOnly: questions.shown = {false, true, true}; break;
    case CountRows::NatalAndYears:
      questions.shown = {true, true, false};
      questions.texts[1] = kYearsQuestion;
      break;
    case CountRows::Couples:
      questions.shown = {true, false, false};
      questions.texts[0] = kCouplesQuestion;
      break;
    case CountRows::Comparison:
      questions.shown = {true, true, true};
      questions.texts = kComparisonQuestions;
      break;
    // A program with no count rows shares the layout of one that asks for natal charts alone.
    case CountRows::None:
    case CountRows::NatalOnly: questions.shown = {true, false, false}; break;
  }
  return questions;
}

std::optional<std::string> AcceptChartCounts(int code,
                                             const std::array<std::string, kCountRows>& answers,
                                             ChartCounts& counts, JobState& job) {
  const ProgramTraits& program = TraitsOf(code);
  const bool comparison = program.countRows == CountRows::Comparison;
  const bool years_asked = program.countRows == CountRows::NatalAndYears;
  // Cleared first, so that an answer refused while being read leaves no counts from an earlier
  // job.
  counts.natalCount = counts.solarReturnCount = counts.lunarReturnCount = 0;
  std::array<int, kCountRows> read{};
  for (int row = 0; row < kCountRows; ++row) {
    if (comparison) {
      // Blanks and letter case are ignored, so " s " counts as yes; every other text, an empty one
      // included, counts as no.
      read[row] = UpperCase1252(TrimBlanks(answers[row])) == "S" ? 1 : 0;
      continue;
    }
    const double value = ReadNumber(answers[row]);
    // The years box is refused below with its own message.
    const bool years_box = years_asked && row == 1;
    if (!IsWholeCount(value) && !years_box) return std::string(kWholeNumberRefusal);
    // An unusable years answer becomes -1, which is neither 1 nor 2 and so meets the years refusal
    // further down.
    read[row] = IsWholeCount(value) ? static_cast<int>(value) : -1;
  }
  // These are references into the caller's counts: each change below is visible there at once,
  // even if a refusal follows.
  int& natal = counts.natalCount;
  int& solar = counts.solarReturnCount;
  int& lunar = counts.lunarReturnCount;
  natal = read[0];
  solar = read[1];
  lunar = read[2];

  // A group forecast counts subjects: each takes its group of charts.
  if (years_asked) {
    if (solar != 1 && solar != 2) return std::string(kYearsRefusal);
    // The years answer sets the size of the group: 1 year takes 3 charts per subject and 2 years
    // take 4. Five subjects over 2 years give 5 x 4 = 20 natal charts. The answer is then cleared,
    // or it would be added to the sum as solar returns.
    natal *= solar + 2;
    solar = 0;
  } else if (TakesChartGroups(program)) {
    // The group size already covers the subject's returns, so the solar count is dropped here too.
    natal *= program.chartsPerSubject;
    solar = 0;
  }
  const long long sum = static_cast<long long>(natal) + solar + lunar;
  // Tested before the doubling: 100 natal charts pass and may become 200 records in a program that
  // pairs them, while 34 subjects over 1 year make 102 and are refused.
  if (sum > kMaxChartsBeforeDoubling) return std::string(kTooManyRefusal);
  if (sum == 0) return std::string(comparison ? kNoAnswerSRefusal : kNoChartRefusal);
  if (program.natalChartsInPairs) natal *= 2;
  if (program.returnsInPairs) {
    solar *= 2;
    lunar *= 2;
  }
  counts.totalCharts = natal + solar + lunar;
  // Records are numbered from 1, and the input window takes this as the number of the first chart.
  // It is set on success alone.
  job.currentRecord = 1;
  return std::nullopt;
}

}  // namespace zephon
