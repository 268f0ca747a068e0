/*
 * Drives the preferences window without a screen and checks what it shows and what it leaves in
 * "prefetr2.ini". That file holds two records end to end: the shipped values, then the operator's
 * own. A test writes the file, or leaves it out, before Open() builds the window; it then types,
 * clicks or presses keys and compares the boxes or the file's bytes. Command1 stores record 2 and
 * closes, Command2 shows record 1 again, and closing by the title bar writes nothing.
 */
#include "transits/conditio_preferences_window.h"

#include <gtest/gtest.h>

#include "common/preference_record.h"
#include "platform/headless.h"
#include "temp_folder.h"
#include "transits/conditio_preferences.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

std::string Encoded(const PreferenceRecord& record) { return EncodePreferenceRecord(record); }

// The operator's record: its colour flag "C", values 10 and 11 of its own.
PreferenceRecord Mine() {
  PreferenceRecord record = kShippedConditioPreferences;
  record.colourFlag = 'C';
  record.values[0] = 2.5;
  // -1 is the value that a box shows as "N".
  record.values[2] = -1;
  // Indexes 9 and 10 belong to hidden boxes, so these values reach the saved file only if the
  // window carries them through.
  record.values[9] = 4.25;
  record.values[10] = 7;
  return record;
}

class Form13Test : public testing::TempFolderTest {
 protected:
  form13& Open() {
    window = std::make_unique<form13>(state);
    window->Load();
    window->Show();
    return *window;
  }

  // Members are destroyed in reverse order, so the window goes before the state it was built with
  // and before the session.
  platform::HeadlessSession session;
  SystemState state;
  std::unique_ptr<form13> window;
};

TEST_F(Form13Test, ShowsTheNineOrbsAndCarriesTheOtherValuesThroughEsci) {
  WriteBytes("prefetr2.ini", Encoded(kShippedConditioPreferences) + Encoded(Mine()));
  form13& form = Open();
  EXPECT_EQ(form.Caption(), "PREFERENZE DI CONDITIO");
  EXPECT_EQ(form.Label3.Caption(), "Preferenze del Programma Conditio");
  EXPECT_EQ(form.Text1[0].Text(), "2.5");
  EXPECT_EQ(form.Text1[2].Text(), "N");
  EXPECT_EQ(form.Text1[8].Text(), "3");
  for (int i = 9; i <= 11; ++i) {
    EXPECT_FALSE(form.Text1[i].Visible()) << i;
    EXPECT_FALSE(form.Label1[i].Visible()) << i;
  }
  // The colour flag "C" appears as "COL" in the last hidden box.
  EXPECT_EQ(form.Text1[11].Text(), "COL");
  form.Command1.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  PreferenceRecord expected = Mine();
  expected.colourFlag = 'A';  // "C" is written back as "A"
  // Comparing the whole file proves both that record 1 is untouched and that the hidden values
  // survived.
  EXPECT_EQ(ReadBytes("prefetr2.ini"), Encoded(kShippedConditioPreferences) + Encoded(expected));
}

// Guards the faults of a stored -10 being shown as "N" (and saved as -1 unedited), and
// of "3,5" being saved as 3.
TEST_F(Form13Test, OnlyMinusOneIsShownAsNAndADecimalCommaIsRead) {
  PreferenceRecord stored = Mine();
  stored.values[3] = -10;
  WriteBytes("prefetr2.ini", Encoded(kShippedConditioPreferences) + Encoded(stored));
  form13& form = Open();
  EXPECT_EQ(form.Text1[3].Text(), "-10");
  form.Text1[4].SetText("3,5");
  // Small letters and a longer word are accepted too: "no" is stored as -1.
  form.Text1[5].SetText("no");
  form.Command1.ClickByUser();
  const PreferenceRecord saved = ReadConditioPreferences(state.files, 2);
  EXPECT_EQ(saved.values[3], -10);
  EXPECT_EQ(saved.values[4], 3.5);
  EXPECT_EQ(saved.values[5], -1);
}

TEST_F(Form13Test, RecuperoShowsRecordOneTheTitleBarCloseStoresNothing) {
  WriteBytes("prefetr2.ini", Encoded(kShippedConditioPreferences) + Encoded(Mine()));
  form13& form = Open();
  form.Command2.ClickByUser();
  EXPECT_EQ(form.Text1[0].Text(), "3");
  // The hidden boxes are refilled as well: 4.25 gives way to 0, and 7 to "N".
  EXPECT_EQ(form.Text1[9].Text(), "0");
  EXPECT_EQ(form.Text1[10].Text(), "N");
  form.CloseByUser();
  // The boxes showed record 1 at the close, yet record 2 is still the operator's.
  EXPECT_EQ(ReadBytes("prefetr2.ini"), Encoded(kShippedConditioPreferences) + Encoded(Mine()));
}

// Guards the fault of ESCI writing record 2 into a file without record 1, which left
// blanks where the factory values belong.
TEST_F(Form13Test, AFileWithoutRecordOneGetsTheShippedValuesThere) {
  form13& form = Open();
  EXPECT_EQ(form.Text1[0].Text(), "3") << "no file: the shipped values";
  form.Text1[0].SetText("4");
  form.Command1.ClickByUser();
  PreferenceRecord expected = kShippedConditioPreferences;
  expected.values[0] = 4;
  EXPECT_EQ(ReadBytes("prefetr2.ini"), Encoded(kShippedConditioPreferences) + Encoded(expected));
}

TEST_F(Form13Test, EnterWalksTheNineBoxesThenToEsci) {
  form13& form = Open();
  // Index 7 is the eighth box. One Enter leads to the ninth, and the next must pass over the three
  // hidden boxes to the button.
  form.Text1[7].FocusByUser();
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Text1[8]);
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Command1);
  // The answer is set up before Escape is pressed, because the question comes up while that key is
  // handled; CheckAllAnswered then confirms that it was asked.
  session->ExpectMessage("Sei sicuro di volere uscire", platform::MessageAnswer::Cancel);
  form.PressKeyByUser(platform::kKeyEscape);
  session->CheckAllAnswered();
}

}  // namespace
}  // namespace zephon
