/*
 * Drives the main menu window as an operator would, with clicks, keys and mouse moves, and checks
 * which window or routine each button reaches. Routines are replaced by fakes that write their
 * name into one list, and the modal windows that open are answered by handlers that write into
 * another, then close. The tests compare these lists with the expected route. Others remove most
 * routines to see which buttons are disabled, or check the help line, the grid and the message for
 * a missing instructions file.
 */
#include "shell/menu_window.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "input/input_window.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/chart_count_dialog.h"
#include "shell/report_viewer.h"
#include "fake_routines.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using platform::MessageAnswer;

// Every routine present, each recording its name when the menu calls it.
ShellServices RecordingServices(std::vector<std::string>& calls) {
  ShellServices s;
  // Builds a routine that logs a fixed name. The list is captured by reference, so it must outlive
  // the services.
  auto window = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
  auto drawing = [](int) {};
  s.computeChart = [] { return true; };
  s.showReport = window("viewer");
  s.showPlainWheel = window("Form3");
  s.drawDoublePlainWheel = drawing;
  s.drawDoubleHouseBandWheel = drawing;
  s.plotChartHpgl = [] { return std::optional<std::string>(); };
  s.plotPlanetaryLinesMap = [](ProgressDisplay&, const SubjectBoxes&) { return std::optional<std::string>(); };
  s.showTransitWindow = window("Form11");
  s.showConditionWindow = window("Form15");
  // Only the window routines are logged; reports and forecasts get empty bodies, since the count
  // dialog is left before any of them could start.
  testing::BindTableRoutines(s, {.report = [](ProgramRoutine) { return [] {}; },
                                 .forecast = [](ProgramRoutine) { return [](ProgressDisplay&) {}; },
                                 .window = [&calls](ProgramRoutine routine) {
                                   return [&calls, routine] { calls.push_back(testing::RoutineName(routine)); };
                                 }});
  s.showResearchWindow = [&calls](const ResearchWindowRoutines&) { calls.push_back("Form20"); };
  return s;
}

// The modal handlers are registered before a menu exists, because a click opens the dialog and
// waits inside it; each handler notes what it saw and closes the window so that the click can
// return.
class Form2Test : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    session->SetScreenSize(12000, 9000);
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    // The count dialog is left with MENU, so no input window follows it.
    session->OnModal<Form8>("Form8", [this](Form8& dialog) {
      shown.push_back("Form8:" + dialog.Label2.Caption());
      dialog.Command3.ClickByUser();
    });
    session->OnModal<Form4>("Form4", [this](Form4& input) {
      shown.push_back("Form4");
      input.Unload();
    });
    session->OnModal<Form9>("Form9", [this](Form9& viewer) {
      // The entry holds the number of lines listed, and a mark when the fifth button is disabled.
      shown.push_back("Form9:" + std::to_string(viewer.List1.ListCount()) +
                      (viewer.Command5.Enabled() ? "" : " FILE off"));
      viewer.Command2.ClickByUser();
    });
  }
  void TearDown() override {
    // The report channel opened in SetUp is closed before the base class deals with the temporary
    // folder.
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }

  platform::HeadlessSession session;
  SystemState state;
  std::vector<std::string> calls;
  // Built from references to state and calls, so it must stay declared after both.
  ShellContext shell{state, RecordingServices(calls), {}};
  std::vector<std::string> shown;
};

TEST_F(Form2Test, EveryButtonRoutesAsTheProgramTableSays) {
  testing::WriteBytes("ISTRUZIO.TXT", "riga uno\r\nriga due\r\n");
  form2 menu(shell);
  menu.Show();
  // Codes that do not pass through the count dialog. The last entry expects two lines, those of
  // the instructions file written above, and a disabled FILE button.
  const std::map<int, std::string> direct = {
      {5, "Form4"},
      {23, "Form20"},
      {25, "general preferences"},
      {26, "transit preferences"},
      {27, "condition preferences"},
      {28, "couple preferences"},
      {33, "place list"},
      {34, "subject list"},
      {35, "Form9:2 FILE off"}};
  // Program codes run from 1 and the button array from 0, hence the code - 1.
  for (int code = 1; code <= 35; ++code) {
    shown.clear();
    calls.clear();
    menu.Command1[code - 1].ClickByUser();
    EXPECT_EQ(state.job.programCode, code);
    // Both lists are joined and must hold exactly one entry, so a button that opens a dialog and
    // also starts a routine fails.
    std::vector<std::string> seen = shown;
    seen.insert(seen.end(), calls.begin(), calls.end());
    const auto found = direct.find(code);
    const std::string expected = found != direct.end()
                                     ? found->second
                                     : "Form8:" + platform::CaptionWithoutAccelerator(kMenuButtonTexts[code - 1].caption);
    EXPECT_EQ(seen, std::vector<std::string>{expected}) << "code " << code;
  }
  // The last button is kept out of the loop because it ends the program by throwing.
  EXPECT_THROW(menu.Command1[35].ClickByUser(), platform::ProgramEnded);
}

TEST_F(Form2Test, ProgramsOfPartsNotBuiltAreDisabled) {
  // Only the chart engine is left. The services are replaced before the menu is constructed, so it
  // sees them from the start.
  shell.services = {};
  shell.services.computeChart = [] { return true; };
  form2 menu(shell);
  menu.Show();
  for (const int code : {9, 11, 29, 30, 35, 36}) EXPECT_TRUE(menu.Command1[code - 1].Enabled()) << code;
  for (const int code : {1, 2, 5, 7, 12, 13, 19, 23, 25, 33}) EXPECT_FALSE(menu.Command1[code - 1].Enabled()) << code;
}

// Fault guarded: with ESOTERICO and ESTETICA disabled, "E" reached "&ESCI" and ended
// the program at once. A disabled button's key does nothing.
TEST_F(Form2Test, TheKeyOfADisabledProgramDoesNothing) {
  shell.services = {};
  shell.services.computeChart = [] { return true; };
  form2 menu(shell);
  menu.Show();
  // A precondition: if either button were enabled, the keys below would prove nothing.
  ASSERT_FALSE(menu.Command1[11].Enabled() || menu.Command1[15].Enabled());
  for (const int key : {'e', 'E'}) EXPECT_NO_THROW(menu.PressKeyByUser(key)) << static_cast<char>(key);
  EXPECT_TRUE(shown.empty());
  EXPECT_THROW(menu.Command1[35].ClickByUser(), platform::ProgramEnded) << "ESCI itself still ends the program";
}

TEST_F(Form2Test, KeysClickTheFirstButtonWithThatLetter) {
  form2 menu(shell);
  menu.Show();
  // Several captions can share a letter; the first button wins, and upper or lower case makes no
  // difference.
  const std::pair<int, std::string> keys[] = {
      {'e', "Form8:ESOTERICO"}, {'M', "Form8:MOLRIV"}, {'g', "Form8:AGENDA"},
      {'n', "Form8:SCANNER"},   {'2', "Form8:CHISEI2?"}, {'0', "Form8:DA 0 A 12 ANNI"},
      {'1', "Form8:144"}};
  for (const auto& [key, expected] : keys) {
    shown.clear();
    menu.PressKeyByUser(key);
    EXPECT_EQ(shown, std::vector<std::string>{expected}) << static_cast<char>(key);
  }
  shown.clear();
  menu.PressKeyByUser('4');
  EXPECT_TRUE(shown.empty());
  // Escape asks first, unlike a click on the last button, and Cancel keeps the program running.
  session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Cancel);
  menu.PressKeyByUser(platform::kKeyEscape);
  session->CheckAllAnswered();
}

TEST_F(Form2Test, HelpLineAndGrid) {
  form2 menu(shell);
  menu.Show();
  EXPECT_EQ(menu.aiuto.Caption(), kMenuStartHelp);
  menu.Command1[16].MouseMoveByUser(10, 10);
  EXPECT_EQ(menu.aiuto.Caption(), "PER L'OROSCOPO MEDICO.");
  // This button has an empty help text, so the line must be cleared rather than keep the previous
  // button's text.
  menu.Command1[9].MouseMoveByUser(10, 10);
  EXPECT_EQ(menu.aiuto.Caption(), "");
  EXPECT_EQ(menu.Command1[0].Left(), 200);
  EXPECT_EQ(menu.Command1[5].Left(), 10200);
  EXPECT_EQ(menu.Command1[0].Width(), 1500);
}

TEST_F(Form2Test, MissingInstructionsAreTold) {
  form2 menu(shell);
  menu.Show();
  // The temporary folder has no instructions file here: the operator gets a message naming it, and
  // the viewer does not open.
  session->ExpectMessage("ISTRUZIO.TXT");
  menu.Command1[34].ClickByUser();
  session->CheckAllAnswered();
  EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace zephon
