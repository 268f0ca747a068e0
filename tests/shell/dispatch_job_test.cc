#include "shell/dispatch_job.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "common/program_table.h"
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
    shell.services.reports[ProgramRoutine::CoupleReport] = testing::FakeJobRecorder::PrintingReport(state, "coppia");
    shell.services.reports[ProgramRoutine::PortraitReport] = testing::FakeJobRecorder::PrintingReport(state, "ritratto");
    shell.services.forecasts[ProgramRoutine::MonthForecast] = testing::FakeJobRecorder::PrintingForecast(state, "trenta giorni");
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

// Fault guarded: a pair whose chart could not be computed was dispatched again from its
// second record, which told its fault twice and paired every later record wrongly.
TEST_F(DispatchJobTest, APairThatCannotBeComputedIsPassedOverWhole) {
  const struct {
    int failing;
    std::vector<std::string> drawn;  // side:record
  } cases[] = {{1, {"1:3", "2:4"}}, {2, {"1:1", "1:3", "2:4"}}};
  for (const auto& [failing, expected] : cases) {
    WriteJobFile({10, 10, 10, 10});
    computed.clear();
    std::vector<std::string> drawn;
    shell.services.drawDoublePlainWheel = [&](int side) {
      drawn.push_back(std::to_string(side) + ":" + std::to_string(state.job.currentRecord));
    };
    const auto compute = shell.services.computeChart;
    int failures = 0;  // each failure tells its message
    shell.services.computeChart = [&, compute, failing = failing] {
      if (state.job.currentRecord != failing) return compute();
      ++failures;
      return false;
    };
    DispatchJob(shell);
    shell.services.computeChart = compute;
    EXPECT_EQ(drawn, expected) << "record " << failing << " failing";
    EXPECT_EQ(failures, 1) << "record " << failing << " failing";
    EXPECT_EQ(computed.back(), 4);
  }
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

namespace zephon {
namespace {

using P = MenuProgram;

// Every routine records its step; the engine records the chart's record and whether
// its listing is printed.
class ProgramStepsTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    auto& s = shell.services;
    s.computeChart = [this] {
      steps.push_back("chart " + std::to_string(state.job.currentRecord) +
                      (state.job.suppressListing != 0 ? " silent" : ""));
      return true;
    };
    s.showReport = Step("viewer");
    s.showPlainWheel = Step("wheel");
    s.drawDoublePlainWheel = [this](int side) { steps.push_back("pair wheel " + std::to_string(side)); };
    s.drawDoubleHouseBandWheel = s.drawDoublePlainWheel;
    s.plotChartHpgl = [this] {
      steps.push_back("plotter");
      return std::optional<std::string>();
    };
    s.plotPlanetaryLinesMap = [this](ProgressDisplay&, const SubjectBoxes&) {
      steps.push_back("map");
      return std::optional<std::string>();
    };
    s.showTransitWindow = Step("transits");
    s.showConditionWindow = Step("condition search");
    testing::BindTableRoutines(
        s, {.report = [this](ProgramRoutine r) { return Step(testing::RoutineName(r)); },
            .forecast = [this](ProgramRoutine r) { return Forecast(testing::RoutineName(r)); },
            .window = [this](ProgramRoutine r) { return Step(testing::RoutineName(r)); }});
  }
  void TearDown() override {
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }
  std::function<void()> Step(std::string name) {
    return [this, name] { steps.push_back(name); };
  }
  std::function<void(ProgressDisplay&)> Forecast(std::string name) {
    return [this, name](ProgressDisplay&) { steps.push_back(name); };
  }

  platform::HeadlessSession session;
  SystemState state;
  ShellContext shell{state, {}, {}};
  std::vector<std::string> steps;
};

// One step of the dispatcher for every program, over the records that one step takes.
TEST_F(ProgramStepsTest, EveryProgramTakesItsSteps) {
  struct Row {
    MenuProgram program;
    int records;  // one step's records (the group forecasts: charts per subject)
    std::vector<std::string> steps;
  };
  const std::vector<std::string> none;
  const Row rows[] = {
      {P::ProgVideo, 1, {"chart 1", "wheel"}},
      {P::ProgMolriv, 1, {"chart 1", "wheel"}},
      {P::ProgPlotter, 1, {"chart 1", "plotter"}},
      {P::ProgPlanis, 1, {"chart 1", "wheel"}},
      {P::ProgGeolinea, 1, {"map"}},
      {P::ProgTransiti, 1, {"chart 1", "transits"}},
      {P::ProgCoppia, 2, {"chart 1", "chart 2", "couple", "viewer"}},
      {P::ProgSinastria, 2, {"chart 1", "chart 2", "couple", "viewer"}},
      {P::ProgComposito, 1, {"chart 1"}},
      {P::ProgDoubvis, 2, {"chart 1", "pair wheel 1", "chart 2", "pair wheel 2"}},
      {P::ProgB, 1, none},
      {P::ProgEsoterico, 1, {"chart 1", "esoteric", "viewer"}},
      {P::ProgChisei, 1, {"chart 1", "portrait", "viewer"}},
      {P::ProgChisei2, 1, {"chart 1", "portrait", "viewer"}},
      {P::ProgLavoro, 1, {"chart 1", "work", "viewer"}},
      {P::ProgEstetica, 1, {"chart 1", "aesthetic", "viewer"}},
      {P::ProgMedicina, 1, {"chart 1", "medical", "viewer"}},
      {P::ProgBambino, 1, {"chart 1", "child", "viewer"}},
      {P::Prog30Giorni, 4, {"chart 1", "chart 2", "chart 3", "chart 4", "month forecast", "viewer"}},
      {P::Prog730Giorni, 3, {"chart 1", "chart 2", "chart 3", "chart 3 silent", "year forecast", "viewer"}},
      {P::ProgAgenda, 1, {"chart 1", "agenda", "viewer"}},
      {P::ProgVita, 1, {"chart 1", "whole life", "viewer"}},
      // Subjects typed for a research run were computed twice, here and by the run: the
      // run alone computes them.
      {P::ProgRicerca, 1, none},
      {P::Prog144, 1, {"chart 1", "one day", "viewer"}},
      {P::ProgPreferenze, 1, none},
      {P::ProgPrefetra, 1, none},
      {P::ProgPrefetra2, 1, none},
      {P::ProgPrefecop, 1, none},
      {P::ProgK, 1, none},
      {P::ProgL, 1, none},
      {P::ProgScanner, 3, {"chart 1", "chart 2", "chart 3", "solar return score", "viewer"}},
      {P::ProgConditio, 1, {"chart 1", "condition search"}},
      {P::ProgToglcit, 1, none},
      {P::ProgToglnasc, 1, none},
      {P::ProgIstruzioni, 1, none},
  };
  for (const Row& row : rows) {
    steps.clear();
    WriteJobFile(std::vector<int>(static_cast<std::size_t>(row.records), ProgramCode(row.program)));
    state.job.chartsPerSubject = row.records;
    DispatchJob(shell);
    EXPECT_EQ(steps, row.steps) << "program " << ProgramCode(row.program);
    EXPECT_EQ(state.job.dispatchIndex, row.records + 1) << "program " << ProgramCode(row.program);
  }
}

// The operator learns where the plotter files went: one message after the job, naming
// every file written and their folder (a chart whose plot failed has told its own).
TEST_F(ProgramStepsTest, APlotterJobNamesItsFilesInOneMessage) {
  shell.services.plotChartHpgl = [this]() -> std::optional<std::string> {
    if (state.job.dispatchIndex == 2) return std::nullopt;
    return "Soggetto" + std::to_string(state.job.dispatchIndex) + ".plt";
  };
  WriteJobFile({3, 3, 3});
  session->ExpectMessage("File per il plotter scritti nella cartella \"" + std::filesystem::current_path().string() +
                         "\": \"Soggetto1.plt\", \"Soggetto3.plt\".");
  DispatchJob(shell);
  session->CheckAllAnswered();
  EXPECT_EQ(session->ShownMessages().size(), 1u);
}

}  // namespace
}  // namespace zephon
