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
