// The archive list programs TOGLCIT and TOGLNASC from the menu's routines as the program
// builds them: each list is filled inside the progress window, which shows how far it is.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "archives/city_record.h"
#include "archives/place_list_window.h"
#include "archives/subject_list_window.h"
#include "common/file_channels.h"
#include "platform/headless.h"
#include "shell/default_services.h"
#include "shell/progress_window.h"
#include "temp_folder.h"

namespace zephon {
namespace {

class ArchiveListProgramsTest : public testing::TempFolderTest {
 protected:
  // Opens the list of `routine` and returns the progress label as the opening and each
  // step of the filling left it, and the number of lines the list window then shows.
  std::pair<std::vector<std::string>, int> OpenList(ProgramRoutine routine, const std::string& list_window) {
    std::vector<std::string> steps;
    std::function<void()> watch = [&] {
      auto* progress = dynamic_cast<form19*>(session->ModalWindow("form19"));
      if (!progress) return;
      steps.push_back(progress->Label2.Caption());
      session->DuringNextEvents(watch);
    };
    session->DuringNextEvents(watch);
    int lines = -1;
    session->OnModal<platform::Form>(list_window, [&lines](platform::Form& window) {
      lines = dynamic_cast<ArchiveListForm&>(window).List1.ListCount();
      window.Unload();
    });
    services.windows.at(routine)();
    EXPECT_EQ(session->ModalLog(), (std::vector<std::string>{"form19", list_window}));
    return {steps, lines};
  }

  platform::HeadlessSession session;
  SystemState state;
  ShellServices services = MakeDefaultServices(state);
};

TEST_F(ArchiveListProgramsTest, ThePlaceListFillsInsideTheProgressWindow) {
  std::string archive;
  for (const char* name : {"ROMA", "MILANO", "TORINO"}) archive += EncodeCityRecord({name, -1, -0.4956, 41.54});
  testing::WriteBytes(kPlaceArchiveName, archive);
  const auto [steps, lines] = OpenList(ProgramRoutine::PlaceList, "Form6");
  EXPECT_EQ(steps, (std::vector<std::string>{"  0% FATTO", "33% FATTO", "66% FATTO", "100% FATTO"}));
  EXPECT_EQ(lines, 3);
}

// Fault guarded: closing the progress window while the place list filled took it away
// (the menu behind then took clicks, a second list started on the first one's channel)
// and left the list cut short, ready to be written back over the archive.
TEST_F(ArchiveListProgramsTest, TheProgressWindowStaysUpUntilTheListIsFilled) {
  std::string archive;
  for (int i = 0; i < 50; ++i) archive += EncodeCityRecord({"PAESE " + std::to_string(i), -1, -0.4956, 41.54});
  testing::WriteBytes(kPlaceArchiveName, archive);
  bool closed = false, shown_after_closing = false;
  std::function<void()> close_midway = [&] {
    auto* progress = dynamic_cast<form19*>(session->ModalWindow("form19"));
    if (closed) {
      shown_after_closing = progress && progress->Visible();
      return;
    }
    if (progress && progress->progressPercent() > 0) {
      progress->CloseByUser();
      closed = true;
    }
    session->DuringNextEvents(close_midway);
  };
  session->DuringNextEvents(close_midway);
  const auto [steps, lines] = OpenList(ProgramRoutine::PlaceList, "Form6");
  EXPECT_TRUE(shown_after_closing);
  EXPECT_EQ(steps.back(), "100% FATTO");
  EXPECT_EQ(lines, 50);
}

TEST_F(ArchiveListProgramsTest, TheSubjectListFillsInsideTheProgressWindow) {
  const std::string line(106, 'x');
  testing::WriteBytes(kSubjectArchiveName, line + "\r\n" + line + "\r\n");
  const auto [steps, lines] = OpenList(ProgramRoutine::SubjectList, "Form5");
  EXPECT_EQ(steps, (std::vector<std::string>{"  0% FATTO", "50% FATTO", "100% FATTO"}));
  EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace zephon
