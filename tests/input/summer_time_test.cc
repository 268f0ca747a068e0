#include "common/file_channels.h"
#include "input/summer_time.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// A small table: two windows in 1944, none in 1950, one in 1980 ending on 28/9.
constexpr const char* kTable =
    "1944,3,4,3.00,1,5,2.59\r\n"
    "1944,1,7,1.00,17,9,2.59\r\n"
    "1980,6,4,3.00,28,9,2.59\r\n"
    "1981,29,3,3.00,27,9,2.59\r\n";

class SummerTimeTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    WriteBytes("LEGALI.ITA", kTable);
  }

  MinutesLeftResult Leave(BirthTimeTexts typed, std::string_view flag = "") {
    return CheckBirthDateAndSummerTime(files_, typed, flag);
  }

  platform::FileChannels files_;
};

std::string Joined(const BirthTimeTexts& t) {
  return t.day + "/" + t.month + "/" + t.year + " " + t.hour + "." + t.minute;
}

TEST_F(SummerTimeTest, WindowsOfTheTable) {
  struct Case {
    BirthTimeTexts typed;
    const char* expected;  // the rewritten fields, "S" added when an hour was taken off
  } const cases[] = {
      {{"3", "4", "1944", "3", "00"}, "03/04/1944 02.00 S"},   // start instant
      {{"3", "4", "1944", "2", "59"}, "03/04/1944 02.59"},     // a minute before the start
      {{"1", "5", "1944", "2", "59"}, "01/05/1944 01.59 S"},   // end instant
      {{"1", "5", "1944", "3", "00"}, "01/05/1944 03.00"},     // a minute after the end
      {{"15", "6", "1944", "12", "0"}, "15/06/1944 12.00"},    // between the two windows
      {{"15", "8", "1944", "12", "0"}, "15/08/1944 11.00 S"},  // inside the second window
      {{"5", "7", "1950", "9", "5"}, "05/07/1950 09.05"},      // a year without summer time
      {{"1", "7", "1944", "1", "30"}, "01/07/1944 00.30 S"},
      {{"15", "7", "1980", "0", "30"}, "14/07/1980 23.30 S"},
      {{"1", "8", "1980", "0", "30"}, "31/07/1980 23.30 S"},
  };
  for (const Case& c : cases) {
    const MinutesLeftResult result = Leave(c.typed);
    ASSERT_TRUE(result.rewritten.has_value()) << Joined(c.typed);
    const std::string actual = Joined(*result.rewritten) + (result.mark_summer_time ? " S" : "");
    EXPECT_EQ(actual, c.expected) << "typed " << Joined(c.typed);
    EXPECT_TRUE(result.problem.empty());
  }
}

TEST_F(SummerTimeTest, FirstOfJanuaryAndLeapDayRollBack) {
  WriteBytes("LEGALI.ITA", "1941,1,1,0.00,31,12,23.59\r\n1996,1,3,0.00,2,3,23.59\r\n2000,1,1,0.00,1,1,1.00\r\n");
  EXPECT_EQ(Joined(*Leave({"1", "1", "1941", "0", "30"}).rewritten), "31/12/1940 23.30");
  EXPECT_EQ(Joined(*Leave({"1", "3", "1996", "0", "30"}).rewritten), "29/02/1996 23.30");
}

TEST_F(SummerTimeTest, LeavesTheFieldsAloneWhenNothingIsToBeDone) {
  // An hour already taken off, or an unknown time.
  for (const char* flag : {"S", "s", "N"}) {
    const MinutesLeftResult result = Leave({"15", "8", "1944", "12", "0"}, flag);
    EXPECT_FALSE(result.rewritten.has_value()) << flag;
    EXPECT_FALSE(result.refused_at.has_value()) << flag;
  }
  // A box still empty: neither the check nor the summer time runs.
  EXPECT_FALSE(Leave({"31", "4", "1944", "", "0"}).refused_at.has_value());
  EXPECT_FALSE(Leave({"15", "8", "1944", "12", ""}).rewritten.has_value());
}

TEST_F(SummerTimeTest, AnInvalidDateIsRefusedBeforeTheTableIsRead) {
  std::filesystem::remove("LEGALI.ITA");
  const MinutesLeftResult result = Leave({"31", "4", "1944", "12", "00"});
  EXPECT_EQ(result.refused_at, DateField::Day);
  EXPECT_FALSE(result.rewritten.has_value());
  EXPECT_TRUE(result.problem.empty());
}

// The handler had no provision for a missing or damaged table: it must say so and
// change nothing rather than fail or read past a cut entry.
TEST_F(SummerTimeTest, AMissingOrDamagedTableIsReportedAndChangesNothing) {
  std::filesystem::remove("LEGALI.ITA");
  MinutesLeftResult result = Leave({"15", "8", "1944", "12", "0"});
  EXPECT_EQ(result.problem, "Il file LEGALI.ITA manca: l'ora legale non \xE8 stata tolta");
  EXPECT_FALSE(result.rewritten.has_value());

  const std::pair<const char*, const char*> damaged[] = {
      {"1944,3,4,3.00,1,5,2.59\r\n1944,1,7", "2 (ha 3 valori invece di 7)"},  // cut short
      {"1944,3,4,3.00,1,5,2.59\r\nabc,1,7,1.00,17,9,2.59\r\n", "2 (\"abc\" non \xE8 un numero)"},
      {"1944,31,4,3.00,1,5,2.59\r\n", "1 (l'inizio 31/4/1944 non \xE8 una data)"},
      {"1944,3,4,3.00,1,5,2.59\r\n1944,1,7,1.00,17,9,2.59\r\n1978,2,4,3.00,1,1O,2.59\r\n",
       "3 (\"1O\" non \xE8 un numero)"},  // damaged past the birth's year: the table is damaged all the same
  };
  for (const auto& [bytes, where] : damaged) {
    WriteBytes("LEGALI.ITA", bytes);
    result = Leave({"15", "8", "1944", "12", "0"});
    EXPECT_EQ(result.problem, std::string("Il file LEGALI.ITA \xE8 danneggiato alla riga ") + where +
                                  ": l'ora legale non \xE8 stata tolta")
        << bytes;
    EXPECT_FALSE(result.rewritten.has_value()) << bytes;
  }
  EXPECT_FALSE(files_.IsOpen(kSummerTimeChannel));
}

// Fault guarded: a table cut short, its last entry of 1981, took a birth of 1990 as one
// without summer time. The birth's year past the table's end is told, nothing changed.
TEST_F(SummerTimeTest, AYearPastTheTablesEndIsToldAndChangesNothing) {
  const MinutesLeftResult result = Leave({"5", "7", "1990", "9", "5"});
  EXPECT_EQ(result.problem, "Il file LEGALI.ITA finisce alla riga 4 con il 1981 e non dice nulla del 1990: l'ora "
                            "legale non \xE8 stata tolta");
  EXPECT_FALSE(result.rewritten.has_value());
  EXPECT_FALSE(result.mark_summer_time);
}

// The table that comes with the program: read to its end without a damaged entry, the
// known windows of Italian summer time in place.
TEST(ShippedSummerTimeTable, CoversItalianSummerTime) {
  const std::filesystem::path shipped = std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / "LEGALI.ITA";
  const std::string bytes = testing::ReadBytes(shipped);
  ASSERT_FALSE(bytes.empty());

  struct Case {
    BirthMoment moment;
    SummerTimeResult expected;
  } const cases[] = {
      {{15, 7, 1916, 12, 0}, SummerTimeResult::TakenOff},
      {{15, 7, 1930, 12, 0}, SummerTimeResult::Outside},   // no summer time then
      {{15, 7, 1941, 12, 0}, SummerTimeResult::TakenOff},  // the war years, all year
      {{15, 1, 1941, 12, 0}, SummerTimeResult::TakenOff},
      {{15, 7, 1980, 12, 0}, SummerTimeResult::TakenOff},
      {{30, 3, 2025, 2, 59}, SummerTimeResult::Outside},   // the clocks went forward at 2.00
      {{30, 3, 2025, 3, 0}, SummerTimeResult::TakenOff},
      {{26, 10, 2025, 2, 59}, SummerTimeResult::TakenOff}, // the last summer minute
      {{26, 10, 2025, 3, 0}, SummerTimeResult::Outside},
      {{15, 7, 2049, 12, 0}, SummerTimeResult::TakenOff},
      {{15, 12, 2049, 12, 0}, SummerTimeResult::Outside},  // the table's last year
  };
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(shipped.parent_path());
  platform::FileChannels files;
  for (const Case& c : cases) {
    BirthMoment m = c.moment;
    EXPECT_EQ(TakeOffItalianSummerTime(files, m).result, c.expected)
        << m.day << "/" << m.month << "/" << m.year << " " << m.hour << "." << m.minute;
  }
  std::filesystem::current_path(previous);
}

TEST(SummerTimeCorrectionTest, BoxesStillAsWrittenGiveBackWhatWasTyped) {
  const SummerTimeCorrection correction{{"01", "08", "1980", "00", "30"}, {"31", "07", "1980", "23", "30"}};
  struct Case {
    BirthTimeTexts now;
    std::optional<BirthTimeTexts> expected;
  };
  const Case cases[] = {
      {{"31", "07", "1980", "23", "30"}, std::nullopt},                         // nothing changed
      {{"15", "01", "1988", "23", "30"}, BirthTimeTexts{"15", "01", "1988", "00", "30"}},  // date typed anew
      // Fault guarded: an hour typed anew under a date rolled back over midnight gave
      // back the date typed, a day away from the one on the screen.
      {{"31", "07", "1980", "10", "30"}, BirthTimeTexts{"31", "07", "1980", "10", "30"}},  // hour typed anew
      {{"30", "07", "1980", "23", "30"}, BirthTimeTexts{"30", "07", "1980", "00", "30"}},  // the day alone: not August
      {{"31", "07", "1980", "23", "45"}, BirthTimeTexts{"01", "08", "1980", "00", "45"}},  // the minutes alone
  };
  for (const Case& c : cases) {
    const std::optional<BirthTimeTexts> again = TextsToCheckAgain(correction, c.now);
    ASSERT_EQ(again.has_value(), c.expected.has_value()) << c.now.day << c.now.hour;
    if (!again) continue;
    EXPECT_EQ(again->day + again->month + again->year + again->hour + again->minute,
              c.expected->day + c.expected->month + c.expected->year + c.expected->hour + c.expected->minute);
  }
}

}  // namespace
}  // namespace zephon
