/*
 * Checks the couple preferences, a file of two fixed-length records with sixteen doubles in each.
 * The layout tests pin the bytes, and the file tests then build whole files from encoded records.
 * Loading prefers record 2, falls back to record 1 when record 2 is short or holds unusable
 * values, and gives nothing when neither will do. Writing record 2 must leave record 1 untouched.
 */
#include "common/couple_preference_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/file_channels.h"
#include "common/packed_number.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Value i becomes first + i, so the sixteen values differ and a shifted or swapped one shows.
// Numbered(100) starts at 101 and Numbered(0) at 1, which tells later which record was loaded.
CouplePreferenceRecord Numbered(double first) {
  CouplePreferenceRecord record;
  for (int i = 1; i <= kCouplePreferenceValueCount; ++i) record.values[static_cast<std::size_t>(i - 1)] = first + i;
  return record;
}

TEST(CouplePreferenceLayout, ValueIStandsAtBytes8IMinus6To8IPlus1) {
  const std::string bytes = EncodeCouplePreferenceRecord(Numbered(0.25));
  ASSERT_EQ(bytes.size(), 139u);
  EXPECT_EQ(bytes[0], ' ');
  // The test name counts bytes from 1, substr from 0: value 1 starts at offset 1 and value 16 at
  // 121, ending at 128. The first byte and the last ten are blanks, which makes 1 + 128 + 10 =
  // 139.
  for (int i = 1; i <= 16; ++i)
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(8 * i - 7), 8), ConvertDoubleToBytes(i + 0.25)) << "value " << i;
  EXPECT_EQ(bytes.substr(129), std::string(10, ' '));
  const auto back = DecodeCouplePreferenceRecord(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->values, Numbered(0.25).values);
  EXPECT_EQ(back->Orb(9), 9.25);
  // The weights follow the orbs in the same array: Orb(9) reads value 9, and the named weights
  // tested here are values 10 and 16.
  EXPECT_EQ(back->Weight(CoupleWeight::SunSunTension), 10.25);
  EXPECT_EQ(back->Weight(CoupleWeight::VenusMarsAspect), 16.25);
}

// One byte too few or too many is refused, so a cut record is never decoded in part.
TEST(CouplePreferenceLayout, ARecordOfTheWrongLengthIsNoRecord) {
  const std::string bytes = EncodeCouplePreferenceRecord({});
  EXPECT_FALSE(DecodeCouplePreferenceRecord(bytes.substr(0, 138)));
  EXPECT_FALSE(DecodeCouplePreferenceRecord(bytes + " "));
}

class CouplePreferenceFileTest : public testing::TempFolderTest {
 protected:
  platform::FileChannels files;
};

// Guards the faults of a missing or short record 2 ending the program, of a missing
// file being taken for values, and of a damaged record being taken as it stands: NaN
// weights printed a score of "nan" points.
TEST_F(CouplePreferenceFileTest, RecordTwoThenRecordOneThenNothing) {
  const std::string shipped = EncodeCouplePreferenceRecord(Numbered(0));
  const std::string mine = EncodeCouplePreferenceRecord(Numbered(100));
  // The record is taken by value, so the originals stay whole for the other rows. Value 11 is
  // overwritten at offsets 81 to 88, and the length stays 139.
  const auto damaged = [](std::string record, int value, double with) {
    return record.replace(static_cast<std::size_t>(8 * value - 7), 8, ConvertDoubleToBytes(with));
  };
  struct Case {
    const char* what;
    std::string file;
    // Tells which record was used: 101 for record 2, 1 for record 1, nothing when neither can be
    // used.
    std::optional<double> first_value;
  } cases[] = {
      {"both records", shipped + mine, 101},
      {"record 2 cut short", shipped + mine.substr(0, 80), 1},
      {"record 1 alone", shipped, 1},
      {"record 1 cut short", shipped.substr(0, 138), std::nullopt},
      {"a NaN weight in record 2", shipped + damaged(mine, 11, std::nan("")), 1},
      {"an orb of 1E300 in record 2", shipped + damaged(mine, 9, 1e300), 1},
      {"a weight of -361 in record 1", damaged(shipped, 16, -361), std::nullopt},
      {"an empty file", "", std::nullopt},
  };
  for (const Case& c : cases) {
    WriteBytes("PREFEREN.cop", c.file);
    const auto loaded = LoadCouplePreferences();
    // Must be an ASSERT: the next lines dereference the expected value whenever something was
    // loaded.
    ASSERT_EQ(loaded.has_value(), c.first_value.has_value()) << c.what;
    if (loaded) {
      EXPECT_EQ(loaded->values[0], *c.first_value) << c.what;
    }
  }
  std::filesystem::remove(folder() / "PREFEREN.cop");
  EXPECT_FALSE(LoadCouplePreferences());
  EXPECT_FALSE(platform::FileExists("PREFEREN.cop")) << "looking does not create it";
  EXPECT_EQ(MissingCouplePreferencesMessage(),
            "Il file \"PREFEREN.cop\" manca o \xE8 danneggiato: senza le preferenze del programma coppia il "
            "confronto non viene stampato.");
}

TEST_F(CouplePreferenceFileTest, WritingRecordTwoKeepsRecordOne) {
  const std::string shipped = EncodeCouplePreferenceRecord({});
  WriteBytes("PREFEREN.cop", shipped);
  WriteCouplePreferenceRecord(files, kOperatorCouplePreferenceRecord, Numbered(5));
  // Record 2 begins right after the 139 bytes of record 1, with no separator between them.
  EXPECT_EQ(ReadBytes("PREFEREN.cop"), shipped + EncodeCouplePreferenceRecord(Numbered(5)));
  // The write closes its channel again, so the channel number is free afterwards.
  EXPECT_FALSE(files.IsOpen(kCouplePreferenceChannel));
}

// Reads the file of the source tree, not one of a temporary folder. A change to the built-in
// values must therefore be made in the data file too, in both records.
TEST(ShippedCouplePreferenceFile, HoldsTheBuiltInValuesInBothRecords) {
  const std::string bytes = ReadBytes(std::string(ZEPHON_SOURCE_DATA_DIR) + "/PREFEREN.cop");
  const std::string built_in = EncodeCouplePreferenceRecord({});
  EXPECT_EQ(bytes, built_in + built_in);
  const CouplePreferenceRecord expected{{8, 2, 2, 5, 7, 7, 2, 3, 8, -3, -5, 8, 10, 3, 5, 4}};
  EXPECT_EQ(DecodeCouplePreferenceRecord(built_in)->values, expected.values);
}

}  // namespace
}  // namespace zephon
