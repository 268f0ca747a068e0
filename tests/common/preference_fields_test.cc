#include "common/preference_fields.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

TEST(PreferenceFields, ValuesShowAsPlainNumbersOrN) {
  const std::pair<double, std::string> cases[] = {
      {8, "8"}, {2.5, "2.5"}, {0.5, "0.5"}, {0, "0"}, {-1, "N"}, {-0.25, "-0.25"}, {12.75, "12.75"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(PreferenceValueText(value), text) << value;
}

// Guards the faults of "N" and of a decimal comma being read as other values.
TEST(PreferenceFields, TypedValues) {
  const std::pair<std::string, double> cases[] = {
      {"n", -1}, {"NO", -1}, {"3N", -1}, {"2,5", 2.5}, {"2.5", 2.5},
      {" 7", 7}, {"abc", 0}, {"", 0},    {"-1", -1},   {"4 gradi", 4}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadPreferenceValue(text), value) << text;
}

TEST(PreferenceFields, TextsThatCanBeSaved) {
  for (const char* text : {"", "  ", "n", "NO", "8", "-1", "2,5", ".5", "-.5", " 7 ", "4 gradi"})
    EXPECT_TRUE(IsAcceptablePreferenceText(text)) << text;
  for (const char* text : {"xyz", "-", ".", "+x", "?5", "otto"})
    EXPECT_FALSE(IsAcceptablePreferenceText(text)) << text;
}

// Fault guarded: "400" was saved, and every reader then took the whole record for a
// damaged one. A value beyond a turn is refused like a text that is not a number; a
// turn itself, either way, is kept.
TEST(PreferenceFields, AValueBeyondATurnCannotBeSaved) {
  // "400n" holds an "N": not used.
  const std::pair<const char*, bool> cases[] = {
      {"360", true},     {"-360", true},    {"360,0", true},        {"400", false}, {"-400", false},
      {"360.01", false}, {"360,5", false}, {"99999999999", false}, {"400n", true},
  };
  for (const auto& [text, acceptable] : cases) EXPECT_EQ(IsAcceptablePreferenceText(text), acceptable) << text;
  EXPECT_EQ(PreferenceRefusal("CONGIUNZIONE      "),
            "Valore non valido per CONGIUNZIONE: scrivere un numero fra -360 e 360, N per non usarlo, o lasciare "
            "vuoto");
}

TEST(PreferenceFields, ColourBox) {
  PreferenceBoxTexts texts = BoxTextsFromRecord({});
  EXPECT_EQ(texts[11], "COL");
  for (const char* typed : {"col", "COLORE", "B/N", ""}) {
    texts[11] = typed;
    EXPECT_EQ(RecordFromBoxTexts(texts).colourFlag, 'B') << typed;
  }
  texts[11] = "COL";
  EXPECT_EQ(RecordFromBoxTexts(texts).colourFlag, 'A');
  PreferenceRecord record;
  record.colourFlag = 'C';
  EXPECT_EQ(BoxTextsFromRecord(record)[11], "COL");
  record.colourFlag = 'x';
  EXPECT_EQ(BoxTextsFromRecord(record)[11], "B/N");
}

TEST(PreferenceFields, BoxesRoundTripTheRecord) {
  PreferenceRecord record;
  record.values = {8, 2.5, -1, 5, 7, 7, 0.5, 3, 8, 0, -1};
  const PreferenceBoxTexts texts = BoxTextsFromRecord(record);
  EXPECT_EQ(texts[2], "N");
  EXPECT_EQ(RecordFromBoxTexts(texts).values, record.values);
}

}  // namespace
}  // namespace zephon
