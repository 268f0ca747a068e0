/*
 * Runs the start-up window in a headless session inside a temporary folder and checks what loading
 * leaves behind: the printer choice on disk, the open report channel, the preferences in the
 * shared state and the window's own controls. A test first lays out the settings files and queues
 * the messages or modal handlers it expects, then builds the window and calls Load or Show. That
 * order matters, because loading is what reads the files and raises the messages. Keys are pressed
 * only after Show.
 */
#include "shell/startup_window.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "common/preference_record.h"
#include "common/startup_settings.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/menu_window.h"
#include "temp_folder.h"

namespace zephon {
namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;

class Form1Test : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    session->SetScreenSize(12000, 9000);
  }
  // Loading leaves the report channel open on a file, so the channels are closed before the base
  // class does its own clean-up.
  void TearDown() override {
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }
  // The target is a bare name, so the copy lands in the current directory. copy_file throws when
  // the target exists: a test that wants its own version of a shipped file must write it after
  // this call.
  void CopyShipped(std::initializer_list<const char*> names) {
    for (const char* name : names) fs::copy_file(fs::path(ZEPHON_SOURCE_DATA_DIR) / name, name);
  }
  void CopyAllShipped() { CopyShipped({"PREFEREN.INI", "kzephon.ini", "800X600.bmp", "SFONDO.BMP", "LEGALI.ITA"}); }

  platform::HeadlessSession session;
  SystemState state;
  ShellContext shell{state, {}, {}};
};

TEST_F(Form1Test, StartsWithTheShippedSettings) {
  CopyAllShipped();
  session->SetPrinters({"Fax di rete", "Rendering Subsystem", "Stampante laser del secondo piano"});
  // Cleared beforehand, so that the 8 expected after Load has to come from loading.
  state.preferences.aspectOrbs[1] = 0;
  Form1 window(shell);
  window.Load();
  EXPECT_TRUE(session->ShownMessages().empty());
  // The third printer is the one chosen. Its name is cut to 20 characters, "Stampante laser del "
  // with the closing blank, and written twice, which makes 40 bytes.
  EXPECT_EQ(testing::ReadBytes("printer.ini"), "Stampante laser del Stampante laser del ");
  EXPECT_TRUE(state.files.IsOpen(kReportChannel));
  EXPECT_EQ(state.files.FileNameOf(kReportChannel).find("LIST") != std::string::npos, true);
  EXPECT_EQ(state.preferences.aspectOrbs[1], 8);
  EXPECT_EQ(state.preferences.aspectOrbs[9], 8);
  EXPECT_EQ(state.preferences.aspectOrbs[11], -1);
  EXPECT_EQ(state.preferences.colourCharts, 1);
  EXPECT_FALSE(window.Label3.Visible());
  ASSERT_TRUE(window.Image1.GetPicture());
  EXPECT_EQ(window.Image1.Width(), 6000);
  EXPECT_EQ(window.Label1.Caption(), "KALVIX ZEPHON");
}

TEST_F(Form1Test, AFilledPrinterChoiceIsLeftAsItIs) {
  CopyAllShipped();
  // Forty bytes is the length that loading writes itself, so this file counts as already filled
  // in.
  testing::WriteBytes("printer.ini", std::string(40, 'X'));
  Form1 window(shell);
  window.Load();
  EXPECT_EQ(testing::ReadBytes("printer.ini"), std::string(40, 'X'));
}

// Fault guarded: missing or damaged settings files stopped the start-up.
TEST_F(Form1Test, MissingSettingsAreToldAndTheFactoryValuesUsed) {
  // The bitmaps are absent from the folder too, but no message is queued for them.
  session->ExpectMessage("kzephon.ini");
  session->ExpectMessage("PREFEREN.INI");
  session->ExpectMessage("LEGALI.ITA");
  Form1 window(shell);
  window.Load();
  session->CheckAllAnswered();
  EXPECT_EQ(state.preferences.aspectOrbs[1], 8);
  EXPECT_EQ(state.preferences.aspectOrbs[5], 7);
  EXPECT_TRUE(state.files.IsOpen(kReportChannel));
  EXPECT_FALSE(window.Label3.Visible());
}

TEST_F(Form1Test, WithoutRecordTwoTheFactoryRecordIsRead) {
  CopyShipped({"kzephon.ini", "LEGALI.ITA"});
  // The file holds this one record. values[0] comes back as aspectOrbs[1], since the orbs are
  // counted from 1, and the flag 'b' comes back as colourCharts 0. The message about the file is
  // still expected.
  PreferenceRecord factory;
  factory.colourFlag = 'b';
  factory.values[0] = 10;
  testing::WriteBytes("PREFEREN.INI", EncodePreferenceRecord(factory));
  session->ExpectMessage("PREFEREN.INI");
  Form1 window(shell);
  window.Load();
  session->CheckAllAnswered();
  EXPECT_EQ(state.preferences.aspectOrbs[1], 10);
  EXPECT_EQ(state.preferences.colourCharts, 0);
}

TEST_F(Form1Test, NoticeFollowsTheFirstSettingsValue) {
  struct Case {
    const char* value;
    bool shown;
  } cases[] = {{"1", true}, {"0001", true}, {"1000", false}, {"0", false}, {"", false}, {"x1y", true}};
  for (const Case& c : cases) EXPECT_EQ(StartupNoticeShown(c.value), c.shown) << "[" << c.value << "]";
  CopyAllShipped();
  // Replaces the shipped copy; the value that counts is 2001, the part before the comma.
  testing::WriteBytes("kzephon.ini", "2001,0\r\n");
  Form1 window(shell);
  window.Load();
  EXPECT_TRUE(window.Label3.Visible());
}

TEST_F(Form1Test, EscapeAsksAndEsciEndsAtOnce) {
  CopyAllShipped();
  Form1 window(shell);
  window.Show();
  // Cancel keeps the program running, which lets the same window take the next key. The 'e' then
  // ends it with no question queued.
  session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Cancel);
  window.PressKeyByUser(platform::kKeyEscape);
  session->CheckAllAnswered();
  EXPECT_THROW(window.PressKeyByUser('e'), platform::ProgramEnded);
}

TEST_F(Form1Test, OkOpensTheMenu) {
  CopyAllShipped();
  // Registered before the key is pressed, because the menu opens inside PressKeyByUser; unloading
  // it at once lets that call return.
  session->OnModal("form2", [](platform::Form& menu) { menu.Unload(); });
  Form1 window(shell);
  window.Show();
  window.PressKeyByUser('o');
  EXPECT_EQ(session->ModalLog(), (std::vector<std::string>{"form2"}));
}

}  // namespace
}  // namespace zephon
