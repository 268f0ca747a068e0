/*
 * Runs the long forecast job with a fake engine and fake generators that log their calls, and
 * checks which charts are computed, in what order, and when the report is made and shown. Each log
 * entry copies the job's record, ordinal and silent flag at the moment of the call, so an expected
 * list pins both the order of the steps and the state each step sees. The job state carries over
 * from one run to the next within a test, which is how a second window continues after the first.
 * The last test checks the progress arithmetic and its texts without any job.
 */
#include "shell/long_job.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace zephon {
namespace {

// What the fake engine and the fake generators saw, in order.
struct Call {
  std::string what;  // "chart", "report" or "show"
  int record = 0, ordinal = 0, suppressed = 0;
  bool operator==(const Call&) const = default;
};

// Lets gtest print a readable call when two lists differ; it is found through the namespace of
// Call, so the two must stay together.
std::ostream& operator<<(std::ostream& out, const Call& call) {
  return out << call.what << "(record " << call.record << ", ordinal " << call.ordinal
             << ", silent " << call.suppressed << ")";
}

class RecordingDisplay : public ProgressDisplay {
 public:
  void ShowProgress(int percent) override { shown.push_back(percent); }
  std::vector<int> shown;
};

class LongJobTest : public testing::TempFolderTest {
 protected:
  ForecastRoutines Recording() {
    ForecastRoutines routines;
    // The state is read when a routine runs, not when the routines are built, so each entry shows
    // where the walk stood. The routines hold copies of this lambda because the local one is gone
    // once Recording returns.
    auto log = [this](std::string what) {
      calls.push_back({what, state.job.currentRecord, state.job.chartOrdinal, state.job.suppressListing});
    };
    routines.computeChart = [log] { log("chart"); };
    auto generator = [log](ProgressDisplay& display) {
      log("report");
      // One of two steps makes 50 percent, so each report adds a single 50 to the display's list.
      ReportProgress(display, 1, 2);
    };
    routines.generator = generator;
    routines.showReport = [log] { log("show"); };
    return routines;
  }

  // Runs one window's job the way the dispatcher starts it at record `first`.
  void RunGroup(int program, int per_subject, int first) {
    state.job.programCode = program;
    state.job.chartsPerSubject = per_subject;
    // Both counters start on the same record; the chart ordinal is left as the previous run had
    // it.
    state.job.currentRecord = state.job.dispatchIndex = first;
    RunLongJob(ForecastJob(state, Recording()), display);
  }

  SystemState state;
  RecordingDisplay display;
  std::vector<Call> calls;
};

TEST_F(LongJobTest, MonthForecastWalksEachSubjectsFourCharts) {
  RunGroup(19, 4, 1);
  EXPECT_EQ(state.job.dispatchIndex, 4);
  // The first group ends with the dispatch index on 4, its last chart, so the next starts at 5.
  // The report sees record 5, one past that chart, which is also where the second group begins.
  RunGroup(19, 4, state.job.dispatchIndex + 1);
  const std::vector<Call> expected = {
      {"chart", 1, 1, 0}, {"chart", 2, 2, 0}, {"chart", 3, 3, 0}, {"chart", 4, 4, 0},
      {"report", 5, 4, 0}, {"show", 5, 4, 0},
      {"chart", 5, 1, 0}, {"chart", 6, 2, 0}, {"chart", 7, 3, 0}, {"chart", 8, 4, 0},
      {"report", 9, 4, 0}, {"show", 9, 4, 0}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(state.job.dispatchIndex, 8);
  EXPECT_EQ(display.shown, (std::vector<int>{50, 50}));
}

TEST_F(LongJobTest, YearForecastOfOneYearComputesTheThirdChartAgainSilently) {
  // Three records yield four charts: record 3 is computed twice, the second time as ordinal 4 with
  // the listing suppressed. The flag is back to 0 before the report, and the dispatch index stops
  // at 3, so the next subject starts at record 4.
  RunGroup(20, 3, 1);
  EXPECT_EQ(state.job.dispatchIndex, 3);
  RunGroup(20, 3, state.job.dispatchIndex + 1);
  const std::vector<Call> expected = {
      {"chart", 1, 1, 0}, {"chart", 2, 2, 0}, {"chart", 3, 3, 0}, {"chart", 3, 4, 1},
      {"report", 4, 4, 0}, {"show", 4, 4, 0},
      {"chart", 4, 1, 0}, {"chart", 5, 2, 0}, {"chart", 6, 3, 0}, {"chart", 6, 4, 1},
      {"report", 7, 4, 0}, {"show", 7, 4, 0}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(state.job.dispatchIndex, 6);
  EXPECT_EQ(state.job.suppressListing, 0);
}

TEST_F(LongJobTest, YearForecastOfTwoYearsComputesFourCharts) {
  // With four charts per subject the same program uses four separate records, 5 to 8, and nothing
  // is silent.
  RunGroup(20, 4, 5);
  const std::vector<Call> expected = {{"chart", 5, 1, 0}, {"chart", 6, 2, 0}, {"chart", 7, 3, 0},
                                      {"chart", 8, 4, 0}, {"report", 9, 4, 0}, {"show", 9, 4, 0}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(state.job.dispatchIndex, 8);
}

TEST_F(LongJobTest, ScoreOfSolarReturnsWalksThreeCharts) {
  RunGroup(31, 3, 4);
  const std::vector<Call> expected = {{"chart", 4, 1, 0}, {"chart", 5, 2, 0}, {"chart", 6, 3, 0},
                                      {"report", 7, 3, 0}, {"show", 7, 3, 0}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(state.job.dispatchIndex, 6);
}

TEST_F(LongJobTest, AgendaAndWholeLifeStayOnTheirRecord) {
  for (int program : {21, 22}) {
    calls.clear();
    // 9 is a marker: these programs must not touch the ordinal, so it has to come back unchanged
    // in all three calls.
    state.job.chartOrdinal = 9;
    RunGroup(program, 1, 3);
    const std::vector<Call> expected = {{"chart", 3, 9, 0}, {"report", 3, 9, 0}, {"show", 3, 9, 0}};
    EXPECT_EQ(calls, expected) << "program " << program;
    EXPECT_EQ(state.job.currentRecord, 3);
    EXPECT_EQ(state.job.dispatchIndex, 3);
  }
}

TEST_F(LongJobTest, OtherProgramsHaveNoForecastJob) {
  state.job.programCode = 13;
  EXPECT_TRUE(ForecastJob(state, Recording()).empty());
}

TEST_F(LongJobTest, TheChartExchangeFileIsGoneAfterTheReport) {
  // The channel is left open with text in it; none of the fake routines touches it, so closing it
  // and deleting the file must come from the job itself.
  state.files.Open(5, "grafo", platform::OpenMode::Append);
  state.files.Print(5, "blocco");
  RunGroup(21, 1, 1);
  EXPECT_FALSE(state.files.IsOpen(5));
  EXPECT_FALSE(platform::FileExists("grafo"));
}

// Guards the fault of the list progress dividing by zero or leaving the bar's range.
TEST(Progress, PercentStaysWithinTheBar) {
  // Fractions are cut, not rounded: 2 of 3 gives 66. A total of 0 counts as finished whatever was
  // done, 4 of 3 is held at 100 and -1 of 3 at 0.
  const struct {
    std::int64_t done, total;
    int percent;
  } cases[] = {{1, 3, 33}, {2, 3, 66}, {3, 3, 100}, {0, 0, 100}, {5, 0, 100},
               {4, 3, 100}, {-1, 3, 0}, {1, 1000000, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressPercent(c.done, c.total), c.percent) << c.done << " of " << c.total;
  }
  EXPECT_EQ(ProgressText(37), "37% FATTO");
  // The opening text pads the number to three places, so 5 gets two blanks and 100 none, while the
  // running text for 37 has no padding.
  EXPECT_EQ(OpeningProgressText(), "  0% FATTO");
  EXPECT_EQ(OpeningProgressText(5), "  5% FATTO");
  EXPECT_EQ(OpeningProgressText(100), "100% FATTO");
}

}  // namespace
}  // namespace zephon
