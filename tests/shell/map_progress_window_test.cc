/*
 * Runs jobs inside the modal progress window and checks the caption it opens on, the percentage it
 * leaves with the caller, and the files left when the operator ends the program halfway. The job
 * is a callback that receives the window itself as its progress display. The percentage is held by
 * reference, so it outlives the window and can seed the next one.
 */
#include "shell/map_progress_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "archives/subject_line.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "plotter/world_map.h"
#include "temp_folder.h"

namespace zephon {
namespace {

TEST(Form18Test, OpensOnThePreviousMapsPercentageAndKeepsTheNewOne) {
  platform::HeadlessSession session;
  int percent = 5;
  std::vector<std::string> seen;
  Form18 window(percent, [&](ProgressDisplay& display) {
    // The display handed to the job is the window itself; the reference cast would throw if it
    // were anything else.
    auto& shown = dynamic_cast<Form18&>(display);
    seen.push_back(shown.Label2.Caption());
    display.ShowProgress(40);
    display.ShowProgress(100);
    seen.push_back(shown.Label2.Caption());
  });
  window.ShowModal();
  EXPECT_EQ(seen, (std::vector<std::string>{"  5% FATTO", "100% FATTO"}));
  EXPECT_EQ(percent, 100);
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(window.Caption(), "Elaborazione in Corso");
}

class Form18MapTest : public testing::TempFolderTest {
 protected:
  platform::HeadlessSession session;
  SystemState state;
};

// Fault guarded: "&ESCI" answered OK while the map ran left a half-written map behind.
TEST_F(Form18MapTest, EndingTheProgramMidRunLeavesNoMap) {
  std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / "dati1.sys", "dati1.sys");
  // An earlier map is put in place so that the test also shows that it does not survive the
  // aborted run.
  testing::WriteBytes("PLANISF.PLT", "la mappa di prima");
  SubjectBoxes boxes;
  boxes.name = "Rossi";
  boxes.day = "5";
  boxes.month = "3";
  boxes.year = "1960";
  boxes.hour = "9";
  boxes.minutes = "5";
  boxes.zone = "-1.00";
  int percent = 0;
  Form18 window(percent, [&](ProgressDisplay& display) { PlotPlanetaryLinesMap(state, display, boxes); });
  // The operator presses ESCI as the map gives way for the fourth time, early in the scan
  // of the bottom edge.
  int passes = 0;
  // The handler arms itself again for the next pass, three times, and clicks on the fourth. It is
  // a std::function captured by reference because a lambda cannot name itself.
  std::function<void()> press = [&] {
    if (++passes < 4)
      session->DuringNextEvents(press);
    else
      window.Command1.ClickByUser();
  };
  session->DuringNextEvents(press);
  session->ExpectMessage("Sei sicuro di volere uscire", platform::MessageAnswer::Ok);
  EXPECT_THROW(window.ShowModal(), platform::ProgramEnded);
  // The run was ended with the progress at 1, and that value still reached the caller although
  // ShowModal left by an exception.
  EXPECT_EQ(percent, 1);
  EXPECT_FALSE(platform::FileExists("PLANISF.PLT"));
  EXPECT_FALSE(platform::FileExists("PLANISF.PLT.$$$"));
}

}  // namespace
}  // namespace zephon
