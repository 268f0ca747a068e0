/*
 * Checks the transit preferences from the bytes of "PREFETRA.INI" to the orbs used by the graph
 * and the boxes of the window. The file holds two records of one layout: the first keeps the
 * factory values, the second the operator's, which the graph and the window read. The window tests
 * write the file, open the form, act as the user would and compare the bytes afterwards, so a
 * change to either record shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/packed_number.h"
#include "headless_window_fixture.h"
#include "transits/transit_preference_record.h"
#include "transits/transit_preferences_window.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

std::string Encoded(const TransitPreferenceRecord& record) { return EncodeTransitPreferenceRecord(record); }

// An operator's record that differs from the shipped one in two aspect orbs and has one aspect and
// one body switched off, so a test can tell which record was read.
TransitPreferenceRecord Mine() {
  TransitPreferenceRecord record = kShippedTransitPreferences;
  record.values[0] = 2.5;
  record.values[1] = 0.75;
  record.values[2] = -1;
  record.values[12] = -1;  // Mars
  return record;
}

TEST(ShippedTransitPreferenceFile, HoldsTheFactoryValuesInBothRecords) {
  const std::string bytes = ReadBytes(std::string(ZEPHON_SOURCE_DATA_DIR) + "/PREFETRA.INI");
  const std::string factory = Encoded(kShippedTransitPreferences);
  EXPECT_EQ(bytes, factory + factory);
  // The first nine values are the aspect orbs, conjunction to opposition; the other nine belong to
  // the Sun and Mercury to Pluto. Writing them out here makes an accidental change of the shipped
  // constant fail.
  const TransitPreferenceRecord expected{{3, 1, 1.5, 2, 3, 3, 1.5, 1, 3, 2, 2, 2, 2, 3, 3, 3, 3, 3}};
  EXPECT_EQ(DecodeTransitPreferenceRecord(factory)->values, expected.values);
}

TEST(TransitPreferenceLayout, ARecordOfTheWrongLengthIsNoRecord) {
  const std::string bytes = Encoded(kShippedTransitPreferences);
  // 18 values of 8 bytes each. The two lengths tried below are one byte short and one byte long.
  ASSERT_EQ(bytes.size(), 144u);
  EXPECT_FALSE(DecodeTransitPreferenceRecord(bytes.substr(0, 143)));
  EXPECT_FALSE(DecodeTransitPreferenceRecord(bytes + " "));
}

using TransitPreferencesTest = testing::HeadlessWindowTest<Form12>;

TEST_F(TransitPreferencesTest, TheGraphReadsRecordTwoTheMoonNeverTransits) {
  WriteBytes("PREFETRA.INI", Encoded(kShippedTransitPreferences) + Encoded(Mine()));
  const TransitOrbs orbs = LoadTransitOrbs(state.files);
  // Aspect orbs are numbered from 1, so values[0] becomes orb 1 and values[8] orb 9.
  EXPECT_EQ(orbs.transitAspectOrbs[1], 2.5);
  EXPECT_EQ(orbs.transitAspectOrbs[3], -1);
  EXPECT_EQ(orbs.transitAspectOrbs[9], 3);
  EXPECT_EQ(orbs.transitPlanetOrbs[1], 2) << "the Sun";
  // The record has no slot for the Moon; its orb is set to -1 on loading, which keeps it out of
  // the transiting bodies.
  EXPECT_EQ(orbs.transitPlanetOrbs[2], -1) << "the Moon";
  // Bodies use their ephemeris numbers here: values[12] is the fourth body slot, Sun, Mercury,
  // Venus, Mars, and lands at 5.
  EXPECT_EQ(orbs.transitPlanetOrbs[5], -1) << "Mars";
  EXPECT_EQ(orbs.transitPlanetOrbs[10], 3) << "Pluto";
}

// Guards the faults of a missing or short record 2 (and a missing file) giving orbs
// read from nothing, and of values that are not numbers, or lie beyond a turn, being
// taken as orbs: an orb of 1E185 marked every day of its rows.
TEST_F(TransitPreferencesTest, AMissingRecordFallsBackAndOddValuesCountAsNotUsed) {
  TransitPreferenceRecord factory = kShippedTransitPreferences;
  // 4 occurs neither in the shipped conjunction orb (3) nor in Mine() (2.5), so the result shows
  // which source was used.
  factory.values[0] = 4;
  // 100 of the 144 bytes are not a record, even though the first values in them are complete.
  WriteBytes("PREFETRA.INI", Encoded(factory) + Encoded(Mine()).substr(0, 100));
  EXPECT_EQ(LoadTransitOrbs(state.files).transitAspectOrbs[1], 4) << "record 2 cut short: record 1";
  WriteBytes("PREFETRA.INI", "");
  EXPECT_EQ(LoadTransitOrbs(state.files).transitAspectOrbs[1], 3) << "no record: the shipped values";

  std::string odd = Encoded(Mine());
  odd.replace(0, 8, ConvertDoubleToBytes(std::numeric_limits<double>::quiet_NaN()));
  odd.replace(8, 8, ConvertDoubleToBytes(std::numeric_limits<double>::infinity()));
  // The byte offset is 8 times the index: 64 is values[8], the opposition, 72 the Sun and 80
  // Mercury.
  odd.replace(64, 8, ConvertDoubleToBytes(1.9e185));
  odd.replace(72, 8, ConvertDoubleToBytes(-360.5));
  // The bound itself is accepted: 360 stays an orb, while -360.5 counts as not used.
  odd.replace(80, 8, ConvertDoubleToBytes(360));
  WriteBytes("PREFETRA.INI", Encoded(factory) + odd);
  const TransitOrbs orbs = LoadTransitOrbs(state.files);
  EXPECT_EQ(orbs.transitAspectOrbs[1], -1);
  EXPECT_EQ(orbs.transitAspectOrbs[2], -1);
  EXPECT_EQ(orbs.transitAspectOrbs[9], -1) << "1E185";
  EXPECT_EQ(orbs.transitPlanetOrbs[1], -1) << "the Sun's, just beyond a turn";
  EXPECT_EQ(orbs.transitPlanetOrbs[3], 360) << "Mercury's, a whole turn";
  // The window applies the same rule as the graph: the value that is not a number shows as a
  // switched-off orb.
  EXPECT_EQ(Open().Text1[0].Text(), "N");
}

TEST_F(TransitPreferencesTest, ShowsRecordTwoAndEsciWritesItBackByteForByte) {
  WriteBytes("PREFETRA.INI", Encoded(kShippedTransitPreferences) + Encoded(Mine()));
  Form12& form = Open();
  EXPECT_EQ(form.Caption(), "PREFERENZE TRANSITI");
  EXPECT_EQ(form.Label1[0].Caption(), "CONGIUNZIONE      ");
  EXPECT_EQ(form.Label1[9].Caption(), "SOLE                   ");
  EXPECT_EQ(form.Label3.Caption(), "Preferenze del Programma Transiti");
  EXPECT_EQ(form.Text1[0].Text(), "2.5");
  EXPECT_EQ(form.Text1[1].Text(), "0.75");
  EXPECT_EQ(form.Text1[2].Text(), "N");
  EXPECT_EQ(form.Text1[9].Text(), "2");
  EXPECT_EQ(form.Text1[12].Text(), "N");
  form.Command1.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  // Saving without an edit must give the same bytes, so 0.75 and the -1 values have to survive the
  // way through text and back.
  EXPECT_EQ(ReadBytes("PREFETRA.INI"), Encoded(kShippedTransitPreferences) + Encoded(Mine()));
}

// Guards the faults of a stored -10 showing as "N" (and saved as -1 unedited), and of
// "2,5" being saved as 2.
TEST_F(TransitPreferencesTest, OnlyMinusOneIsShownAsNAndADecimalCommaIsRead) {
  TransitPreferenceRecord stored = Mine();
  stored.values[3] = -10;
  WriteBytes("PREFETRA.INI", Encoded(kShippedTransitPreferences) + Encoded(stored));
  Form12& form = Open();
  // -10 keeps its own text, so an unedited box saves the stored number and not -1.
  EXPECT_EQ(form.Text1[3].Text(), "-10");
  form.Text1[4].SetText("2,5");
  // Text beginning like the "N" mark counts as not used and is saved as -1, whereas an empty box
  // is saved as 0.
  form.Text1[5].SetText("no");
  form.Text1[6].SetText("");
  form.Command1.ClickByUser();
  const TransitPreferenceRecord saved = ReadTransitPreferences(state.files, 2);
  EXPECT_EQ(saved.values[3], -10);
  EXPECT_EQ(saved.values[4], 2.5);
  EXPECT_EQ(saved.values[5], -1);
  EXPECT_EQ(saved.values[6], 0);
}

// Fault guarded: an orb typed as "xyz" was saved as 0, which switches it off, without a
// word. ESCI refuses it with a message and the focus on the box and saves nothing until
// it is mended (the condition-search preferences share the window).
TEST_F(TransitPreferencesTest, AValueThatIsNotANumberIsRefused) {
  WriteBytes("PREFETRA.INI", Encoded(kShippedTransitPreferences) + Encoded(Mine()));
  Form12& form = Open();
  // Box 11 is Venus: boxes 0 to 8 are the aspects, 9 the Sun, 10 Mercury.
  form.Text1[11].SetText("xyz");
  session->ExpectMessage(
      "Valore non valido per VENERE: scrivere un numero fra -360 e 360, N per non usarlo, o lasciare vuoto");
  form.Command1.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_EQ(form.ActiveControl(), &form.Text1[11]);
  // The refusal comes before anything is written, so the file still holds both old records whole.
  EXPECT_EQ(ReadBytes("PREFETRA.INI"), Encoded(kShippedTransitPreferences) + Encoded(Mine()));
  form.Text1[11].SetText("1.5");
  form.Command1.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(ReadTransitPreferences(state.files, 2).values[11], 1.5);
}

TEST_F(TransitPreferencesTest, RecuperoShowsTheFactoryValuesOnlyEsciSavesThem) {
  WriteBytes("PREFETRA.INI", Encoded(kShippedTransitPreferences) + Encoded(Mine()));
  Form12& form = Open();
  // The second button fills the boxes from the factory values and leaves the file alone; leaving
  // by Escape or by closing the window then keeps the operator's record.
  form.Command2.ClickByUser();
  EXPECT_EQ(form.Text1[0].Text(), "3");
  EXPECT_EQ(form.Text1[2].Text(), "1.5");
  session->ExpectMessage("Sei sicuro di volere uscire", platform::MessageAnswer::Cancel);
  form.PressKeyByUser(platform::kKeyEscape);
  form.CloseByUser();
  EXPECT_EQ(ReadBytes("PREFETRA.INI"), Encoded(kShippedTransitPreferences) + Encoded(Mine()));
  // The form is opened anew and reads the file again, so the button has to be pressed once more
  // before saving.
  Open().Command2.ClickByUser();
  window->Command1.ClickByUser();
  EXPECT_EQ(ReadBytes("PREFETRA.INI"), Encoded(kShippedTransitPreferences) + Encoded(kShippedTransitPreferences));
  session->CheckAllAnswered();
}

// Guards the fault of ESCI writing record 2 into a file without record 1, which left
// a record of zero bytes as the factory values.
TEST_F(TransitPreferencesTest, AFileWithoutRecordOneGetsTheShippedValuesThere) {
  Form12& form = Open();
  EXPECT_EQ(form.Text1[0].Text(), "3") << "no file: the shipped values";
  form.Text1[0].SetText("4");
  form.Command1.ClickByUser();
  TransitPreferenceRecord expected = kShippedTransitPreferences;
  expected.values[0] = 4;
  // Both records are checked: the edited 4 belongs in the second, and the first must be the
  // shipped values, not a copy of the boxes.
  EXPECT_EQ(ReadBytes("PREFETRA.INI"), Encoded(kShippedTransitPreferences) + Encoded(expected));
}

TEST_F(TransitPreferencesTest, EnterWalksBothColumnsThenToEsci) {
  Form12& form = Open();
  form.Text1[0].FocusByUser();
  // The 18 boxes are walked in index order, from the last aspect (8) straight to the Sun (9), and
  // one more Enter after box 17 reaches the saving button.
  for (int i = 1; i <= 17; ++i) {
    form.PressKeyByUser(platform::kKeyEnter);
    EXPECT_EQ(form.ActiveControl(), &form.Text1[i]);
  }
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Command1);
}

}  // namespace
}  // namespace zephon
