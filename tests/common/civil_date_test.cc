/*
 * Checks the civil calendar helpers: month lengths, the two leap-year rules and the arithmetic
 * that moves a moment by minutes. Tables of rows feed one function at a time, and the failing row
 * is named in the message. The month lengths come first because the carries over month ends and
 * leap days in the minute tests depend on the same Gregorian rule.
 */
#include "common/civil_date.h"

#include <string>

#include <gtest/gtest.h>

namespace zephon {
namespace {

// Fields are written without padding, so 1 March 1900 at ten reads "1/3/1900 10:0". The text
// serves failure messages alone; the comparison itself is made on the moments.
std::string Text(const CivilMoment& t) {
  return std::to_string(t.day) + "/" + std::to_string(t.month) + "/" + std::to_string(t.year) + " " +
         std::to_string(t.hour) + ":" + std::to_string(t.minute);
}

TEST(CivilDate, LeapYearsAndMonthEnds) {
  const struct {
    int month, year, days;
  } rows[] = {
      {2, 1900, 28}, {2, 2000, 29}, {2, 1700, 28}, {2, 1800, 28}, {2, 2100, 28}, {2, 1600, 29},
      {2, 1996, 29}, {2, 2001, 28}, {1, 2001, 31}, {4, 2001, 30}, {6, 1900, 30}, {7, 1900, 31}, {12, 1999, 31},
      // Before 1582 too the Gregorian calendar, as the chart engine reads every date: the
      // Julian 29 February of these years does not exist (it once became 1 March unsaid).
      {2, 1500, 28}, {2, 1300, 28}, {2, 1100, 28}, {2, 1000, 28}, {2, 1200, 29}, {2, 1504, 29},
  };
  for (const auto& row : rows)
    EXPECT_EQ(DaysInMonth(row.month, row.year), row.days) << row.month << "/" << row.year;
  // Month 13 has no length of its own and answers 31, so a caller gets a usable number instead of
  // an error.
  EXPECT_EQ(DaysInMonth(13, 2001), 31) << "a damaged month is carried, not looped on";
}

// The rule of the condition search and the month forecast parts from the civil one on
// the century years alone.
TEST(CivilDate, LeapYearsWithoutTheCenturyRule) {
  const struct {
    double year;
    bool civil, withoutCenturyRule;
  } rows[] = {{1900, false, true}, {2000, true, true},   {2100, false, true},
              {2012, true, true},  {2011, false, false}, {1e12, true, true}};
  for (const auto& row : rows) {
    // The civil rule takes an int, and 1e12 does not fit in a 32-bit one, so that row checks the
    // other rule alone.
    if (row.year < 1e9) {
      EXPECT_EQ(IsLeapYear(static_cast<int>(row.year)), row.civil) << row.year;
    }
    EXPECT_EQ(IsLeapYearWithoutCenturyRule(row.year), row.withoutCenturyRule) << row.year;
  }
  // The leap decision comes in as a flag, so either rule can feed it. It matters to February
  // alone: September stays at 30 even with true.
  EXPECT_EQ(MonthDays(2, true), 29);
  EXPECT_EQ(MonthDays(2, false), 28);
  EXPECT_EQ(MonthDays(9, true), 30);
}

// Minutes are signed and may span several days: 4322 minutes from 5/6/1975 23:59 are three days,
// to 8/6 23:59, and two minutes more, to 9/6 0:01.
TEST(CivilDate, AddingMinutesCarriesOverDaysMonthsAndYears) {
  const struct {
    CivilMoment from;
    long long minutes;
    CivilMoment expected;
  } rows[] = {
      {{28, 2, 1900, 10, 0}, 24 * 60, {1, 3, 1900, 10, 0}},  // no 29 February in 1900
      {{1, 3, 1900, 0, 10}, -60, {28, 2, 1900, 23, 10}},
      {{28, 2, 2000, 23, 30}, 60, {29, 2, 2000, 0, 30}},
      {{28, 2, 2100, 12, 0}, 24 * 60, {1, 3, 2100, 12, 0}},
      {{28, 2, 1700, 12, 0}, 24 * 60, {1, 3, 1700, 12, 0}},
      {{31, 12, 1999, 23, 59}, 1, {1, 1, 2000, 0, 0}},
      {{1, 1, 2000, 0, 0}, -1, {31, 12, 1999, 23, 59}},
      {{30, 4, 1990, 23, 0}, 60, {1, 5, 1990, 0, 0}},
      {{1, 5, 1990, 0, 10}, -60, {30, 4, 1990, 23, 10}},
      {{5, 6, 1975, 23, 59}, 3 * 24 * 60 + 2, {9, 6, 1975, 0, 1}},
      {{5, 6, 1975, 10, 30}, 0, {5, 6, 1975, 10, 30}},
  };
  for (const auto& row : rows) {
    const CivilMoment got = AddMinutes(row.from, row.minutes);
    EXPECT_EQ(got, row.expected) << Text(row.from) << " + " << row.minutes << ": expected " << Text(row.expected)
                                 << ", got " << Text(got);
  }
}

}  // namespace
}  // namespace zephon
