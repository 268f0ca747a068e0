/*
 * Checks how a birth moment is shifted by a minute, a quarter, an hour or a day, and how it is
 * written into a job record and read back. The shifts run from a table on plain moments; the
 * record tests work on the fixed-column text and need no file.
 */
#include <string>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "wheel/time_shift.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

// Serves the failure messages only, so nothing is padded: ten o'clock reads 10:0.
std::string Text(const CivilMoment& t) {
  return std::to_string(t.day) + "/" + std::to_string(t.month) + "/" + std::to_string(t.year) + " " +
         std::to_string(t.hour) + ":" + std::to_string(t.minute);
}

struct ShiftCase {
  CivilMoment from;
  TimeShift shift;
  CivilMoment expected;
};

TEST(TimeShiftTest, CarriesThroughDaysMonthsAndYears) {
  // The rows cross each border in both directions. A quarter back from 0:10 on 5 June gives 23:55
  // on 4 June, so the borrow runs from minutes to hours to days. The year 2000 keeps its 29
  // February, being divisible by 400.
  const ShiftCase rows[] = {
      {{31, 12, 1999, 10, 0}, TimeShift::DayForward, {1, 1, 2000, 10, 0}},
      {{1, 1, 2000, 10, 0}, TimeShift::DayBack, {31, 12, 1999, 10, 0}},
      {{1, 3, 2001, 10, 0}, TimeShift::DayBack, {28, 2, 2001, 10, 0}},
      {{1, 3, 2004, 10, 0}, TimeShift::DayBack, {29, 2, 2004, 10, 0}},
      // 1900 has no 29 February, as the input window says (the shifts once wrote one).
      {{1, 3, 1900, 10, 0}, TimeShift::DayBack, {28, 2, 1900, 10, 0}},
      {{28, 2, 1900, 10, 0}, TimeShift::DayForward, {1, 3, 1900, 10, 0}},
      {{28, 2, 2000, 10, 0}, TimeShift::DayForward, {29, 2, 2000, 10, 0}},
      {{29, 2, 2004, 10, 0}, TimeShift::DayForward, {1, 3, 2004, 10, 0}},
      {{28, 2, 2001, 10, 0}, TimeShift::DayForward, {1, 3, 2001, 10, 0}},
      {{30, 4, 2001, 10, 0}, TimeShift::DayForward, {1, 5, 2001, 10, 0}},
      {{1, 5, 2001, 10, 0}, TimeShift::DayBack, {30, 4, 2001, 10, 0}},
      {{1, 8, 2001, 10, 0}, TimeShift::DayBack, {31, 7, 2001, 10, 0}},
      {{31, 12, 1999, 23, 59}, TimeShift::MinuteForward, {1, 1, 2000, 0, 0}},
      {{1, 1, 2000, 0, 0}, TimeShift::MinuteBack, {31, 12, 1999, 23, 59}},
      {{5, 6, 2001, 0, 10}, TimeShift::QuarterBack, {4, 6, 2001, 23, 55}},
      {{5, 6, 2001, 23, 50}, TimeShift::QuarterForward, {6, 6, 2001, 0, 5}},
      {{5, 6, 2001, 23, 20}, TimeShift::HourForward, {6, 6, 2001, 0, 20}},
      {{5, 6, 2001, 0, 20}, TimeShift::HourBack, {4, 6, 2001, 23, 20}},
  };
  for (const ShiftCase& row : rows) {
    // The shift changes its argument in place, so it works on a copy and the message can still
    // show the starting moment.
    CivilMoment moment = row.from;
    ShiftMoment(moment, row.shift);
    EXPECT_EQ(moment, row.expected) << Text(row.from) << " shift " << static_cast<int>(row.shift) << ": expected "
                                    << Text(row.expected) << ", got " << Text(moment);
  }
}

TEST(TimeShiftTest, WriteBackTouchesOnlyTheFiveFields) {
  namespace f = chart_record;
  std::string record = testing::FixedChartRecord(4, 'S');
  // The second place and year are filled in so that a write outside the five fields would have
  // text to damage.
  SetField(record, f::kSecondPlace, "ROMA");
  SetField(record, f::kSecondYear, "2009");
  const std::string before = record;
  WriteMomentIntoRecord(record, {9, 12, 1985, 7, 30});
  // Each value is padded with blanks to the width of its field. Without them the old hour 14
  // overwritten by 7 would read 74.
  EXPECT_EQ(FieldText(record, f::kDay), "9  ");
  EXPECT_EQ(FieldText(record, f::kMonth), "12 ");
  EXPECT_EQ(FieldText(record, f::kYear), "1985 ");
  EXPECT_EQ(FieldText(record, f::kHour), "7  ");
  EXPECT_EQ(FieldText(record, f::kMinutes), "30 ");
  ASSERT_EQ(record.size(), before.size());
  for (std::size_t column = 0; column < record.size(); ++column) {
    // Record columns count from 1 and string positions from 0. The five fields lie side by side,
    // so the columns from the day up to the one before the seconds may change and no others.
    const int first = static_cast<int>(column) + 1;
    const bool shifted = first >= f::kDay.firstColumn && first < f::kSeconds.firstColumn;
    if (!shifted) {
      EXPECT_EQ(record[column], before[column]) << "column " << first;
    }
  }
  EXPECT_EQ(MomentOfRecord(record), (CivilMoment{9, 12, 1985, 7, 30}));
}

TEST(TimeShiftTest, BlankFieldsReadAsZero) {
  EXPECT_EQ(MomentOfRecord(std::string(175, ' ')), CivilMoment{});
  // An empty string is what the fixture's ReadJobRecord returns for a record that is not there, so
  // the fields must not be read past the end of the text.
  EXPECT_EQ(MomentOfRecord(""), CivilMoment{});
}

}  // namespace
}  // namespace zephon
