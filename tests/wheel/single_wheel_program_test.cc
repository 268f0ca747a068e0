/*
 * Runs the one-chart program without a screen and checks its loop: compute the chart, show the
 * window, and start again when the window asks for a redraw. The modal handler plays the user,
 * while the shared state and the job file show what each pass did.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "engine/orbital_elements.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "synthetic_elements.h"
#include "temp_folder.h"
#include "wheel/single_wheel_program.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

class SingleWheelProgramTest : public zephon::testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // The program computes its charts from this element file, so it has to be in the folder before
    // a run.
    testing::WriteBytes(folder() / "dati.sys", FormatElementFile(testing::SyntheticElementTable()));
    state.job.currentRecord = state.job.dispatchIndex = 1;
  }

  platform::HeadlessSession session;
  SystemState state;
};

TEST_F(SingleWheelProgramTest, TimeShiftRecomputesAndRedrawsUntilContinue) {
  testing::WriteJobFile({testing::FixedChartRecord(4)});
  state.job.programCode = 4;
  int passes = 0;
  double first_sun = 0;
  session->OnModal<Form3>("Form3", [&](Form3& window) {
    // The handler is called once for each window shown. Only the first pass shifts the time;
    // shifting on every pass would keep the loop going without end.
    if (++passes == 1) {
      first_sun = state.chart.chartPoints[1];
      window.Command9.ClickByUser();  // "+H"
    } else {
      EXPECT_EQ(window.moment.hour, 15) << "a fresh window reads the rewritten record";
      EXPECT_NE(state.chart.chartPoints[1], first_sun) << "the chart was computed again";
      window.Command3.ClickByUser();
    }
  });
  RunSingleWheelProgram(state, {});
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(state.chartWindow.redrawRequest, 0);
  EXPECT_EQ(MomentOfRecord(testing::ReadJobRecord(1)).hour, 15);
  state.files.Close(kReportChannel);
  EXPECT_GT(platform::FileLength("LIST"), 0) << "the listing of the last pass";
}

TEST_F(SingleWheelProgramTest, ChartThatCannotBeComputedIsNotShown) {
  // No job file is written here, so record 1 cannot be found.
  state.job.programCode = 1;
  session->ExpectMessage("Manca il tema");
  RunSingleWheelProgram(state, {});
  EXPECT_TRUE(session->ModalLog().empty());
  session->CheckAllAnswered();
}

}  // namespace
}  // namespace zephon
