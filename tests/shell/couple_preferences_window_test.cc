/*
 * Runs the couple preferences window against a real "PREFEREN.cop" in a temporary folder and
 * checks boxes, bytes and stored values. The file holds two records of sixteen values: the shipped
 * one, which saving leaves unchanged, and the operator's, which the window shows and saves.
 * Command2 puts the shipped values into the boxes without saving, Command1 saves and closes, and
 * the close box drops the changes. A value of -1 means not used and appears as N.
 */
#include "shell/couple_preferences_window.h"

#include <gtest/gtest.h>

#include "common/couple_preference_record.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class Form14Test : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // Values not set here keep the defaults built into the record. Boxes 4 and 9 therefore tell
    // which record is shown: shipped gives N and -10, mine gives 7 and -3.
    shipped.values[4] = kNotUsed;  // the square off
    shipped.values[9] = -10;
    mine.values[0] = 2.5;
    mine.values[2] = kNotUsed;
    mine.values[3] = -10;
    mine.values[15] = -1.5;
    WriteBytes("PREFEREN.cop", EncodeCouplePreferenceRecord(shipped) + EncodeCouplePreferenceRecord(mine));
  }
  form14& Open() {
    window = std::make_unique<form14>(state);
    window->Load();
    window->Show();
    return *window;
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (int i = 0; i < 16; ++i) texts.push_back(window->Text1[i].Text());
    return texts;
  }
  CouplePreferenceRecord Stored(int number) { return *ReadCouplePreferenceRecord(number); }

  platform::HeadlessSession session;
  SystemState state;
  CouplePreferenceRecord shipped, mine;
  std::unique_ptr<form14> window;
};

// Guards the fault of any value holding "-1" in its text (-10, -1.5) being shown as
// "N" and saved as -1.
TEST_F(Form14Test, ShowsRecordTwoWithNOnlyForMinusOne) {
  form14& form = Open();
  EXPECT_EQ(form.Caption(), "PREFERENZE DEL PROGRAMMA COPPIA");
  EXPECT_EQ(form.Label1[0].Caption(), "CONGIUNZIONE      ");
  EXPECT_EQ(form.Label1[9].Caption(), "QUADR. O OPPOSIZ. TRA SOLE E SOLE");
  EXPECT_EQ(form.Label1[15].Caption(), "ASPETTI TRA VENERE E MARTE       ");
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"2.5", "2", "N", "-10", "7", "7", "2", "3", "8", "-3", "-5", "8",
                                               "10", "3", "5", "-1.5"}));
  form.Command1.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  // Saving untouched boxes must give the same bytes back, so the shown texts lose nothing when
  // they are read again.
  EXPECT_EQ(ReadBytes("PREFEREN.cop"), EncodeCouplePreferenceRecord(shipped) + EncodeCouplePreferenceRecord(mine));
}

// Guards the fault of "2,5" being saved as 2.
TEST_F(Form14Test, TypedValuesAreSavedAndShownOnReopening) {
  form14& form = Open();
  // The texts n, no and NONE are stored as -1, comma and point both work as decimal sign, and an
  // empty text or one without a number is stored as 0.
  const std::pair<int, std::string> typed[] = {{0, "n"}, {1, "no"}, {2, "NONE"}, {3, "2,5"},
                                               {4, "2.5"}, {5, ""},  {6, "abc"}, {15, "-1"}};
  for (const auto& [box, text] : typed) form.Text1[box].SetText(text);
  form.Command1.ClickByUser();
  const CouplePreferenceRecord stored = Stored(kOperatorCouplePreferenceRecord);
  const double expected[] = {-1, -1, -1, 2.5, 2.5, 0, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(stored.values[static_cast<std::size_t>(i)], expected[i]) << "box " << i;
  EXPECT_EQ(stored.values[15], -1.0);
  EXPECT_EQ(Stored(kShippedCouplePreferenceRecord).values, shipped.values);
  // A new window replaces the old one, so the boxes are filled from the file again and form is no
  // longer valid.
  Open();
  EXPECT_EQ(Boxes()[0], "N");
  EXPECT_EQ(Boxes()[3], "2.5");
  EXPECT_EQ(Boxes()[4], "2.5");
  EXPECT_EQ(Boxes()[15], "N");
}

TEST_F(Form14Test, DefaultsAreShownAndSavedOnlyByEsci) {
  form14& form = Open();
  form.Command2.ClickByUser();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"8", "2", "2", "5", "N", "7", "2", "3", "8", "-10", "-5", "8", "10",
                                               "3", "5", "4"}));
  form.CloseByUser();
  EXPECT_EQ(Stored(kOperatorCouplePreferenceRecord).values, mine.values) << "the close box saves nothing";
  // The close box saved nothing, so the shipped values must be asked for again before Command1 can
  // write them.
  Open().Command2.ClickByUser();
  window->Command1.ClickByUser();
  EXPECT_EQ(Stored(kOperatorCouplePreferenceRecord).values, shipped.values) << "record 1 copied, -1 kept";
}

// Guards the fault of a window without "PREFEREN.cop" showing nothing useful and
// leaving a file without its shipped record.
TEST_F(Form14Test, WithoutTheFileTheBuiltInValuesAreShownAndEsciWritesBothRecords) {
  std::filesystem::remove(folder() / "PREFEREN.cop");
  form14& form = Open();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"8", "2", "2", "5", "7", "7", "2", "3", "8", "-3", "-5", "8", "10",
                                               "3", "5", "4"}));
  // With no file there is no shipped record to load, so box 9 stays at the built-in -3 instead of
  // turning to -10.
  form.Command2.ClickByUser();
  EXPECT_EQ(Boxes()[9], "-3");
  form.Text1[0].SetText("6");
  form.Command1.ClickByUser();
  // A default record holds the built-in values, so the typed 6 is its one difference from record
  // 1. Two records of 139 bytes make the 278 below.
  CouplePreferenceRecord expected;
  expected.values[0] = 6;
  const std::string bytes = ReadBytes("PREFEREN.cop");
  EXPECT_EQ(bytes, EncodeCouplePreferenceRecord({}) + EncodeCouplePreferenceRecord(expected));
  EXPECT_EQ(bytes.size(), 278u);
}

TEST_F(Form14Test, ARecordTwoCutShortShowsRecordOne) {
  // Record 2 has 3 bytes instead of 139, so the window falls back to record 1. The built-in values
  // would show 7 and -3 in these boxes.
  WriteBytes("PREFEREN.cop", EncodeCouplePreferenceRecord(shipped) + "cut");
  Open();
  EXPECT_EQ(Boxes()[4], "N");
  EXPECT_EQ(Boxes()[9], "-10");
}

TEST_F(Form14Test, EnterVisitsTheBoxesInOrderThenPressesEsci) {
  form14& form = Open();
  form.Text1[0].FocusByUser();
  for (int i = 1; i < 16; ++i) {
    form.PressKeyByUser(platform::kKeyEnter);
    EXPECT_EQ(form.ActiveControl(), &form.Text1[i]);
  }
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Command1);
  session->ExpectMessage("Sei sicuro di volere uscire", platform::MessageAnswer::Cancel);
  form.PressKeyByUser(platform::kKeyEscape);
  session->CheckAllAnswered();
  EXPECT_TRUE(form.IsLoaded());
  // Cancel left the focus on Command1, so this Enter presses it, which saves and closes.
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(Stored(kOperatorCouplePreferenceRecord).values, mine.values);
}

}  // namespace
}  // namespace zephon
