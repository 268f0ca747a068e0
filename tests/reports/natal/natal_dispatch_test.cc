/*
 * Runs jobs of two charts through the dispatcher and checks that what the first report found does
 * not come back in the second. SetUp writes the libraries of six reports and installs a viewer
 * handler that keeps the shown lines and closes the form. RunJob writes the job file, replaces the
 * chart computation with fixed charts and starts the dispatch, after which the kept lines are
 * compared chart by chart.
 */
#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/program_table.h"
#include "natal_fixture.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"
#include "shell/report_viewer.h"

namespace zephon {
namespace {

using testing::Marked;
using P = MenuProgram;

// Two charts in one job through the dispatcher: the first with three planets in the
// sixth house and Mars on the Ascendant, the second with neither. Each report counts
// its own chart only.
class NatalDispatchTest : public testing::NatalReportTest {
 protected:
  void SetUp() override {
    NatalReportTest::SetUp();
    for (const auto* layouts : {&testing::kPortraitLibraries, &testing::kChildLibraries, &testing::kMedicalLibraries,
                                &testing::kWorkLibraries, &testing::kAestheticLibraries,
                                &testing::kEsotericLibraries})
      testing::WriteLibraries(*layouts);
    first_ = testing::SpreadChart();
    first_.points[5] = 6;    // Mars on the Ascendant
    first_.points[8] = 160;  // Uranus and Neptune join Jupiter in house 6
    first_.points[9] = 175;
    second_ = testing::SpreadChart();
    // With Jupiter at 170 this makes two in the house, one short of a stellium, and Mars stays at
    // 140, far from the Ascendant at 5.
    second_.points[8] = 160;  // two planets in house 6
    state.preferences.aspectOrbs[1] = 2;
    // The lines are copied before the click, and the handler has to close the form itself, since
    // no operator is there to do it.
    session->OnModal<Form9>("Form9", [this](Form9& viewer) {
      viewers_.push_back(viewer.Lines());
      viewer.Command2.ClickByUser();
    });
  }

  void RunJob(MenuProgram program) {
    std::string job;
    for (int n = 1; n <= 2; ++n) {
      // Filled with blanks to its full length, because the records follow one another in the file
      // without a separator.
      std::string record(kChartRecordLength, ' ');
      SetField(record, chart_record::kProgramCode, " " + std::to_string(ProgramCode(program)));
      SetField(record, chart_record::kName, "Soggetto " + std::to_string(n));
      job += record;
    }
    testing::WriteBytes("fileci", job);
    ShellContext shell{state, MakeDefaultServices(state), {}};
    // Set after the default services are made, so that it replaces theirs. The line it prints
    // comes first in the viewer and shows which record the report belongs to.
    shell.services.computeChart = [this] {
      SetChart(state.job.currentRecord == 1 ? first_ : second_);
      state.files.PrintLine(kReportChannel, "Carta " + std::to_string(state.job.currentRecord));
      return true;
    };
    // One fixture runs all the programs in turn; viewers kept from an earlier job would shift the
    // indices.
    viewers_.clear();
    DispatchJob(shell);
  }

  testing::TestChart first_, second_;
  std::vector<std::vector<std::string>> viewers_;
};

TEST_F(NatalDispatchTest, TheSecondReportCountsOnlyItsOwnChart) {
  struct Case {
    MenuProgram program;
    std::vector<std::string> markers;  // in the first report only
  };
  // Most markers follow from the two features of the first chart: in ESOTERICO.TXT, 111 is 105 + 6
  // for the stellium in house 6, and 70 is 65 + 5 for Mars on the Ascendant.
  const Case cases[] = {
      {P::ProgChisei, {Marked("casegnfo.CHI", 6), Marked("cuspid.CHI", 5)}},
      {P::ProgEsoterico, {Marked("ESOTERICO.TXT", 111), Marked("ESOTERICO.TXT", 70)}},
      {P::ProgLavoro, {Marked("dominant.la1", 5)}},
      {P::ProgEstetica, {Marked("DOMINANT.es1", 8)}},
      {P::ProgMedicina, {"STELLIUM IN SESTA CASA", Marked("AMEDDOMI.MED", 5)}},
      {P::ProgBambino, {Marked("BCASAFOR.12", 6), Marked("BPIANANG.12", 6)}},
  };
  for (const Case& c : cases) {
    const int code = ProgramCode(c.program);
    RunJob(c.program);
    // Ends the test before the lists are indexed if a viewer is missing.
    ASSERT_EQ(viewers_.size(), 2u) << code;
    EXPECT_EQ(viewers_[0].front(), "Carta 1");
    EXPECT_EQ(viewers_[1].front(), "Carta 2");
    for (const std::string& marker : c.markers) {
      EXPECT_TRUE(testing::ContainsLine(viewers_[0], marker)) << code << ": " << marker;
      EXPECT_FALSE(testing::ContainsLine(viewers_[1], marker)) << code << ": " << marker;
    }
  }
}

}  // namespace
}  // namespace zephon
