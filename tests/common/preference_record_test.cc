/*
 * Checks how the preferences are laid out in a record, which records are refused, and what is
 * loaded when one is. PREFEREN.INI holds two records in a row: the factory's first, the operator's
 * second. Loading prefers the second, falls back to the first, and otherwise leaves the orbs in
 * memory as they were. Damage is therefore tried mostly in record 2, with a distinct value in
 * record 1 to show which of them was used.
 */
#include "common/preference_record.h"

#include <limits>

#include <gtest/gtest.h>

#include "common/packed_number.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class PreferenceRecordTest : public testing::TempFolderTest {
 protected:
  platform::FileChannels files;
};

TEST(PreferenceRecordLayout, ValuesStandAtTheirBytes) {
  PreferenceRecord record;
  record.colourFlag = 'B';
  // Eleven different values, so that two exchanged fields cannot pass unnoticed.
  for (int k = 1; k <= 11; ++k) record.values[k - 1] = k + 0.5;
  const std::string bytes = EncodePreferenceRecord(record);
  // One flag byte, eleven doubles of eight bytes and ten spaces: 1 + 88 + 10 = 99.
  ASSERT_EQ(bytes.size(), 99u);
  EXPECT_EQ(bytes[0], 'B');
  for (int k = 1; k <= 11; ++k) {
    // Value k at bytes 8k-6 .. 8k+1, counted from 1.
    EXPECT_EQ(bytes.substr(8 * k - 7, 8), ConvertDoubleToBytes(k + 0.5)) << "value " << k;
  }
  EXPECT_EQ(bytes.substr(89), std::string(10, ' '));
  const auto back = DecodePreferenceRecord(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->colourFlag, 'B');
  EXPECT_EQ(back->values, record.values);
}

TEST(PreferenceRecordLayout, ARecordOfTheWrongLengthIsNoRecord) {
  const std::string bytes = EncodePreferenceRecord({});
  // One byte too few and one too many: the length must match exactly, with no padding or cutting.
  EXPECT_FALSE(DecodePreferenceRecord(bytes.substr(0, 98)));
  EXPECT_FALSE(DecodePreferenceRecord(bytes + " "));
}

// Guards values used as read: a NaN orb silently dropped its aspect, an opposition orb
// of 1E300 was listed "opposiz.  00 gradi" and matched every pair.
TEST_F(PreferenceRecordTest, AValueNotFiniteOrBeyondATurnMakesTheRecordMissing) {
  PreferenceRecord factory;
  // Differs from the default orb of 8, so the 6 found after loading can only come from record 1.
  factory.values[8] = 6;
  for (const double damage : {std::numeric_limits<double>::quiet_NaN(), 1E300, -360.5, 361.0,
                              std::numeric_limits<double>::infinity()}) {
    PreferenceRecord damaged;
    damaged.values[8] = damage;
    const std::string bytes = EncodePreferenceRecord(damaged);
    EXPECT_FALSE(DecodePreferenceRecord(bytes)) << damage;
    WriteBytes("PREFEREN.INI", EncodePreferenceRecord(factory) + bytes);
    Preferences preferences;
    LoadPreferences(files, preferences);
    // Orbs in memory are numbered from 1, the record's values from 0: values[8] arrives as
    // aspectOrbs[9].
    EXPECT_EQ(preferences.aspectOrbs[9], 6.0) << damage << ": the factory record stands in";
  }
  // The limits themselves, 360 and -360, are still accepted.
  PreferenceRecord edge;
  edge.values = {360, -360, 0, -1, 0.5, 7, 2, 3, 8, -30, 360};
  EXPECT_TRUE(DecodePreferenceRecord(EncodePreferenceRecord(edge)));
}

TEST(PreferenceRecordLayout, ColourFlags) {
  for (char flag : {'A', 'a', 'C', 'c'}) EXPECT_TRUE(IsColourFlag(flag)) << flag;
  for (char flag : {'B', 'b', ' ', 'N', '\0'}) EXPECT_FALSE(IsColourFlag(flag)) << flag;
}

// Guards the fault of a value stored as "not used" coming back as something else.
TEST_F(PreferenceRecordTest, NotUsedIsMinusOneInMemoryAsOnDisk) {
  PreferenceRecord record;
  record.colourFlag = 'c';
  record.values[2] = kNotUsed;
  WriteOperatorPreferences(files, record);
  Preferences preferences;
  // Set against the expected result, so that the load has to change it; the small 'c' must count
  // as colour.
  preferences.colourCharts = 0;
  LoadPreferences(files, preferences);
  EXPECT_EQ(preferences.colourCharts, 1);
  EXPECT_EQ(preferences.aspectOrbs[3], -1.0);
  EXPECT_EQ(preferences.aspectOrbs[1], 8.0);
  EXPECT_EQ(preferences.aspectOrbs[11], -1.0);
}

TEST_F(PreferenceRecordTest, OnlyRecordTwoIsWritten) {
  PreferenceRecord factory;
  PreferenceRecord mine;
  mine.values[0] = 10;
  WriteBytes("PREFEREN.INI", EncodePreferenceRecord(factory));
  WriteOperatorPreferences(files, mine);
  // Record 1 has to keep its bytes: the operator's record goes in behind it, at byte 99, and
  // lengthens the file.
  EXPECT_EQ(ReadBytes("PREFEREN.INI"), EncodePreferenceRecord(factory) + EncodePreferenceRecord(mine));
  EXPECT_EQ(ReadPreferenceRecord(files, 1)->values[0], 8.0);
  EXPECT_EQ(ReadPreferenceRecord(files, 2)->values[0], 10.0);
}

TEST_F(PreferenceRecordTest, StartUpFallsBackToTheFactoryRecordThenToWhatItHas) {
  PreferenceRecord factory;
  factory.colourFlag = 'B';
  factory.values[4] = 6;
  Preferences preferences;
  // The nine bytes after record 1 are too short for a record, so the operator's preferences count
  // as missing.
  WriteBytes("PREFEREN.INI", EncodePreferenceRecord(factory) + "cut short");
  LoadPreferences(files, preferences);
  EXPECT_EQ(preferences.colourCharts, 0);
  EXPECT_EQ(preferences.aspectOrbs[5], 6.0);

  // With an empty file neither record can be read, and the orbs of the previous load must survive.
  WriteBytes("PREFEREN.INI", "");
  const Preferences before = preferences;
  LoadPreferences(files, preferences);
  EXPECT_EQ(preferences.aspectOrbs, before.aspectOrbs);
}

TEST(ShippedPreferenceFile, HoldsTheFactoryValuesInBothRecords) {
  const std::string bytes = ReadBytes(std::string(ZEPHON_SOURCE_DATA_DIR) + "/PREFEREN.INI");
  const std::string factory = EncodePreferenceRecord({});
  EXPECT_EQ(bytes, factory + factory);
  const auto record = DecodePreferenceRecord(factory);
  // Written out in full because the comparison above uses the record's own defaults, and a changed
  // default would otherwise show only as a difference in the file.
  const PreferenceRecord expected{'A', {8, 2, 2, 5, 7, 7, 2, 3, 8, 0, -1}};
  EXPECT_EQ(record->colourFlag, expected.colourFlag);
  EXPECT_EQ(record->values, expected.values);
}

}  // namespace
}  // namespace zephon
