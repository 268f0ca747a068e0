#include "shell/dispatch_job.h"

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/chart_record_writer.h"
#include "fake_routines.h"
#include "temp_folder.h"

namespace zephon {
namespace {

// A job file of records of the given program codes (0: a record whose code is blank).
void WriteJobFile(const std::vector<int>& codes) {
  std::string bytes;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    ChartEntry entry;
    entry.birth.name = "Soggetto " + std::to_string(i + 1);
    std::string record = BuildChartRecord(codes[i], entry, {}, false);
    if (codes[i] == 0) record.replace(0, 3, "   ");
    bytes += record;
  }
  testing::WriteBytes("fileci", bytes);
}

// The dispatcher over fake routines: the engine prints one line per chart into "LIST"
// and every viewer shown is recorded with its lines.
class DispatchJobTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    fakes.Install(shell, *session);
    shell.services.writeCoupleReport = testing::FakeJobRecorder::PrintingReport(state, "coppia");
    shell.services.writePortraitReport = testing::FakeJobRecorder::PrintingReport(state, "ritratto");
    shell.services.writeMonthForecast = testing::FakeJobRecorder::PrintingForecast(state, "trenta giorni");
  }
  void TearDown() override {
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }

  platform::HeadlessSession session;
  SystemState state;
  ShellContext shell{state, {}, {}};
  testing::FakeJobRecorder fakes;
  std::vector<int>& computed = fakes.computed;
  std::vector<std::vector<std::string>>& viewers = fakes.viewers;
};

TEST_F(DispatchJobTest, EachReportShowsOnlyItsOwnChart) {
  WriteJobFile({13, 13, 13});
  DispatchJob(shell);
  EXPECT_EQ(computed, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(viewers.size(), 3u);
  EXPECT_EQ(viewers[1], (std::vector<std::string>{"Carta 2", "ritratto"}));
  // The job leaves an empty "LIST" open for the next job, and no "grafo".
  EXPECT_TRUE(state.files.IsOpen(kReportChannel));
  EXPECT_EQ(platform::FileLength("LIST"), 0);
  EXPECT_FALSE(platform::FileExists("grafo"));
}

TEST_F(DispatchJobTest, CouplesTakeTwoRecordsAStep) {
  WriteJobFile({8, 8, 8, 8});
  DispatchJob(shell);
  EXPECT_EQ(computed, (std::vector<int>{1, 2, 3, 4}));
  ASSERT_EQ(viewers.size(), 2u);
  EXPECT_EQ(viewers[1], (std::vector<std::string>{"Carta 3", "Carta 4", "coppia"}));
}

TEST_F(DispatchJobTest, BlankCodesArePassedOverAndEveryRecordIsAStep) {
  std::vector<int> codes(87, 9);
  codes[40] = 0;
  WriteJobFile(codes);
  DispatchJob(shell);
  EXPECT_EQ(computed.size(), 86u);
  EXPECT_EQ(state.job.dispatchIndex, 88);
  EXPECT_TRUE(viewers.empty());
}

TEST_F(DispatchJobTest, ARedrawnPairIsDrawnAgainAndTheNextPairFollows) {
  WriteJobFile({10, 10, 10, 10});
  std::vector<std::string> drawn;
  auto draw = [&](const char* style) {
    return [&, style](int side) {
      drawn.push_back(std::string(style) + std::to_string(side) + ":" + std::to_string(state.job.currentRecord));
      // The first showing of the first pair switches the style and asks a redraw.
      if (side == 2 && drawn.size() == 2) {
        state.chartWindow.pairWheelStyle = 2;
        state.chartWindow.redrawRequest = 1;
      }
    };
  };
  shell.services.drawDoublePlainWheel = draw("P");
  shell.services.drawDoubleHouseBandWheel = draw("H");
  DispatchJob(shell);
  EXPECT_EQ(drawn, (std::vector<std::string>{"P1:1", "P2:2", "H1:1", "H2:2", "H1:3", "H2:4"}));
  EXPECT_EQ(computed, (std::vector<int>{1, 2, 1, 2, 3, 4}));
}

TEST_F(DispatchJobTest, ARedrawRecomputesTheSameRecordIntoAFreshList) {
  WriteJobFile({4});
  int showings = 0;
  std::vector<std::int64_t> list_lengths;
  shell.services.showPlainWheel = [&] {
    state.files.Flush(kReportChannel);
    list_lengths.push_back(platform::FileLength("LIST"));
    state.chartWindow.redrawRequest = ++showings < 3 ? 1 : 0;
  };
  DispatchJob(shell);
  EXPECT_EQ(computed, (std::vector<int>{1, 1, 1}));
  const std::int64_t one_listing = static_cast<std::int64_t>(std::string("Carta 1\r\n").size());
  EXPECT_EQ(list_lengths, (std::vector<std::int64_t>{one_listing, one_listing, one_listing}));
  EXPECT_EQ(state.chartWindow.redrawRequest, 0);
}

TEST_F(DispatchJobTest, OneMonthForecastTakesEachSubjectsGroupInOneStep) {
  WriteJobFile({19, 19, 19, 19, 19, 19, 19, 19});
  state.job.chartsPerSubject = 4;
  DispatchJob(shell);
  EXPECT_EQ(computed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_EQ(viewers.size(), 2u);
  EXPECT_EQ(viewers[1], (std::vector<std::string>{"Carta 5", "Carta 6", "Carta 7", "Carta 8", "trenta giorni"}));
}

}  // namespace
}  // namespace zephon

namespace zephon {
namespace {

// A chart the engine could not compute (it has told the operator why) gets no report:
// the report routines would otherwise read the chart of the record before.
TEST_F(DispatchJobTest, AChartThatCannotBeComputedGetsNoReport) {
  WriteJobFile({13, 13, 13});
  auto engine = shell.services.computeChart;
  shell.services.computeChart = [&] { return engine() && state.job.currentRecord != 2; };
  DispatchJob(shell);
  EXPECT_EQ(computed, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(viewers.size(), 2u);
  EXPECT_EQ(viewers[1].front(), "Carta 3");
}

}  // namespace
}  // namespace zephon
