/*
 * Drives the preferences window against a real file in a temporary folder and checks what it
 * shows, what it refuses and what it stores. Saving goes through the first command button, which
 * writes the operator's record and updates the preferences in memory at once; a refused value
 * leaves both untouched. Record 1 holds the factory values and record 2 the operator's. Most tests
 * open the window, edit boxes, click, then read the file back. The rest cover the printer choices
 * and the movement of the focus.
 */
#include "shell/preferences_window.h"

#include <gtest/gtest.h>

#include "common/preference_record.h"
#include "common/printer_choice.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class Form7Test : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    PreferenceRecord mine;
    // One changed value and one switched off, so the tests can tell the operator's record from the
    // factory one.
    mine.values[1] = 2.5;
    mine.values[2] = kNotUsed;
    WriteBytes("PREFEREN.INI", EncodePreferenceRecord({}) + EncodePreferenceRecord(mine));
  }
  // A second call destroys the previous window, so a reference kept from an earlier call must not
  // be used after it.
  Form7& Open() {
    window = std::make_unique<Form7>(state);
    window->Load();
    window->Show();
    return *window;
  }
  // Reads straight from the file, not from the window or memory. The record must be readable, as
  // the result is dereferenced unchecked.
  PreferenceRecord Stored(int number) { return *ReadPreferenceRecord(state.files, number); }

  platform::HeadlessSession session;
  SystemState state;
  std::unique_ptr<Form7> window;
};

TEST_F(Form7Test, ShowsTheOperatorsValues) {
  Form7& form = Open();
  EXPECT_EQ(form.Caption(), "PREFERENZE");
  EXPECT_EQ(form.Text1[0].Text(), "8");
  EXPECT_EQ(form.Text1[1].Text(), "2.5");
  // A value marked as not used is shown as N, not as a number.
  EXPECT_EQ(form.Text1[2].Text(), "N");
  EXPECT_EQ(form.Text1[10].Text(), "N");
  EXPECT_EQ(form.Text1[11].Text(), "COL");
  EXPECT_EQ(form.Label1[9].Caption(), "CORREZIONE SPOSTAMENTO CASE      ");
  EXPECT_EQ(form.Combo1[0].ListCount(), 1);
}

// Guards the faults of "N" meaning 0 in memory and of "2,5" being saved as 2.
TEST_F(Form7Test, EsciSavesAndAppliesAtOnce) {
  Form7& form = Open();
  form.Text1[0].SetText("n");
  form.Text1[3].SetText("2,5");
  // Colour is not selected by the lower-case word: the flag is stored as 'B' and the box shows B/N
  // when reopened.
  form.Text1[11].SetText("col");
  form.Command1.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  const PreferenceRecord stored = Stored(2);
  EXPECT_EQ(stored.values[0], -1.0);
  EXPECT_EQ(stored.values[3], 2.5);
  EXPECT_EQ(stored.colourFlag, 'B');
  // Orbs in memory sit one place above their box: box 0 goes to orb 1 and box 3 to orb 4. Orb 3 is
  // -1 because box 2 was already N.
  EXPECT_EQ(state.preferences.aspectOrbs[1], -1.0);
  EXPECT_EQ(state.preferences.aspectOrbs[4], 2.5);
  EXPECT_EQ(state.preferences.aspectOrbs[3], -1.0);
  EXPECT_EQ(state.preferences.colourCharts, 0);
  // The factory record must come through a save unchanged.
  EXPECT_EQ(Stored(1).values[0], 8.0);
  EXPECT_EQ(Open().Text1[0].Text(), "N");
  EXPECT_EQ(window->Text1[11].Text(), "B/N");
}

// Fault guarded: an orb typed as "xyz" was saved as 0, which switches its aspect off,
// without a word. ESCI refuses it with a message and the focus on the box, and saves
// nothing until it is mended.
TEST_F(Form7Test, AValueThatIsNotANumberIsRefused) {
  Form7& form = Open();
  const std::string before = ReadBytes("PREFEREN.INI");
  // A good change next to the bad one shows that saving is all or nothing: neither the file nor
  // orb 4 in memory, which belongs to this box, may take the 2.5.
  form.Text1[3].SetText("2,5");
  form.Text1[4].SetText("xyz");
  session->ExpectMessage(
      "Valore non valido per QUADRATO: scrivere un numero fra -360 e 360, N per non usarlo, o lasciare vuoto");
  form.Command1.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_EQ(form.ActiveControl(), &form.Text1[4]);
  EXPECT_EQ(ReadBytes("PREFEREN.INI"), before);
  EXPECT_EQ(state.preferences.aspectOrbs[4], Preferences{}.aspectOrbs[4]);
  form.Text1[4].SetText("6");
  form.Command1.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(Stored(2).values[4], 6.0);
}

// Fault guarded: "400" was saved; the next opening showed the factory values without a
// word and the next start ignored every value of the operator. It is refused as text
// that is not a number is, and the operator's record stays readable.
TEST_F(Form7Test, AValueBeyondATurnIsRefused) {
  Form7& form = Open();
  const std::string before = ReadBytes("PREFEREN.INI");
  form.Text1[0].SetText("400");
  session->ExpectMessage(
      "Valore non valido per CONGIUNZIONE: scrivere un numero fra -360 e 360, N per non usarlo, o lasciare vuoto");
  form.Command1.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_EQ(form.ActiveControl(), &form.Text1[0]);
  EXPECT_EQ(ReadBytes("PREFEREN.INI"), before);
  form.Text1[0].SetText("10");
  form.Command1.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  // Loaded into fresh preferences to prove that the file is still readable as a whole: the mended
  // 10 arrives, and the 2.5 stored earlier is still there.
  Preferences loaded;
  LoadPreferences(state.files, loaded);
  EXPECT_EQ(loaded.aspectOrbs[1], 10.0);
  EXPECT_EQ(loaded.aspectOrbs[2], 2.5);
}

TEST_F(Form7Test, DefaultsAreShownButNotSaved) {
  Form7& form = Open();
  form.Command2.ClickByUser();
  EXPECT_EQ(form.Text1[1].Text(), "2");
  EXPECT_EQ(form.Text1[2].Text(), "2");
  // Closing the window by its frame discards the edits; the file keeps 2.5 although the box showed
  // 2.
  form.CloseByUser();
  EXPECT_EQ(Stored(2).values[1], 2.5);
}

TEST_F(Form7Test, PrintersAreStoredAndChosenAgain) {
  const std::string long_name = "Stampante laser del piano terra";
  session->SetPrinters({"PDF", long_name});
  Form7& form = Open();
  form.Combo1[0].SelectByUser(1);
  form.Combo1[1].SelectByUser(0);
  form.Command1.ClickByUser();
  // Each name takes exactly 20 characters: the long one is cut, and PDF is filled with 17 blanks.
  EXPECT_EQ(ReadBytes("printer.ini"), long_name.substr(0, 20) + "PDF                 ");
  Form7& again = Open();
  // The stored name is cut, yet the full one in the list must still be recognised.
  EXPECT_EQ(again.Combo1[0].ListIndex(), 1);
  EXPECT_EQ(again.Combo1[1].ListIndex(), 0);
}

TEST_F(Form7Test, NoPrinterKeepsTheStoredNames) {
  WritePrinterChoice(state.files, 1, "Laser");
  WritePrinterChoice(state.files, 2, "Laser");
  // With no printers there is nothing to choose from, and saving must not overwrite the names
  // already stored.
  session->SetPrinters({});
  Open().Command1.ClickByUser();
  EXPECT_EQ(ReadPrinterChoice(state.files, 2), "Laser               ");
}

TEST_F(Form7Test, EnterMovesThroughTheBoxesToEsci) {
  Form7& form = Open();
  form.Text1[10].FocusByUser();
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Text1[11]);
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Command1);
  // Escape asks before leaving; Cancel is the answer, and the check below proves that the question
  // was really put.
  session->ExpectMessage("Sei sicuro di volere uscire", platform::MessageAnswer::Cancel);
  form.Text1[0].FocusByUser();
  form.PressKeyByUser(platform::kKeyEscape);
  session->CheckAllAnswered();
}

// The printer lists stand outside the Enter chain; Tab reaches them after ESCI.
TEST_F(Form7Test, TabGoesFromEsciThroughThePrinterListsToRecupero) {
  Form7& form = Open();
  form.Text1[11].FocusByUser();
  // The last step wraps round to the first box.
  const platform::Control* const order[] = {&form.Command1, &form.Combo1[0], &form.Combo1[1], &form.Command2,
                                            &form.Text1[0]};
  for (const platform::Control* control : order) {
    form.TabByUser();
    EXPECT_EQ(form.ActiveControl(), control);
  }
}

}  // namespace
}  // namespace zephon
