// The one-chart wheel programs through the dispatcher, with the program's own engine
// and chart window.
#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/program_table.h"
#include "engine/orbital_elements.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"
#include "synthetic_elements.h"
#include "temp_folder.h"
#include "wheel/chart_window.h"
#include "wheel/time_shift.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

class WheelProgramsTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    testing::WriteBytes(folder() / "dati.sys", FormatElementFile(testing::SyntheticElementTable()));
    OpenReportFile(state.files);
  }
  void TearDown() override {
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }

  platform::HeadlessSession session;
  SystemState state;
  ShellContext shell{state, MakeDefaultServices(state), {}};
};

TEST_F(WheelProgramsTest, TimeShiftRecomputesAndRedrawsUntilContinue) {
  testing::WriteJobFile({testing::FixedChartRecord(ProgramCode(MenuProgram::ProgPlanis))});
  int passes = 0;
  double first_sun = 0;
  std::int64_t listing_length = 0;
  session->OnModal<Form3>("Form3", [&](Form3& window) {
    if (++passes == 1) {
      first_sun = state.chart.Longitude(AspectPoint::Sun);
      window.Command9.ClickByUser();  // "+H"
    } else {
      EXPECT_EQ(window.moment.hour, 15) << "a fresh window reads the rewritten record";
      EXPECT_NE(state.chart.Longitude(AspectPoint::Sun), first_sun) << "the chart was computed again";
      state.files.Flush(kReportChannel);
      listing_length = platform::FileLength(kReportFileName);
      window.Command3.ClickByUser();
    }
  });
  DispatchJob(shell);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(state.chartWindow.redrawRequest, 0);
  EXPECT_EQ(MomentOfRecord(testing::ReadJobRecord(1)).hour, 15);
  EXPECT_GT(listing_length, 0) << "the listing of the last pass";
}

TEST_F(WheelProgramsTest, ChartThatCannotBeComputedIsNotShown) {
  std::string record = testing::FixedChartRecord(ProgramCode(MenuProgram::ProgVideo));
  SetField(record, chart_record::kMonth, "13");
  testing::WriteJobFile({record});
  session->ExpectMessage("Dati non validi nel tema n. 1");
  DispatchJob(shell);
  EXPECT_TRUE(session->ModalLog().empty());
  session->CheckAllAnswered();
}

}  // namespace
}  // namespace zephon
