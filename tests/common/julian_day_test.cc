/*
 * Checks the conversion between calendar dates and Julian day numbers, and the test that tells
 * real dates from impossible ones. Turning a date into a number does not validate it, so the date
 * check is a separate function.
 */
#include "common/julian_day.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

// Days and months out of range roll over: 29/2/1900 gives the number of 1 March, day 0 of March
// 2000 is 29 February, and month 13 of 1999 is January 2000.
TEST(JulianDay, DayNumbersOfDates) {
  struct Case {
    long day, month, year, expected;
  };
  const Case cases[] = {
      {1, 1, 1900, 2415021},  {31, 12, 1899, 2415020}, {1, 1, 2000, 2451545},
      {29, 2, 1900, 2415080}, {1, 3, 1900, 2415080},   {0, 3, 2000, 2451604},
      {29, 2, 2000, 2451604}, {1, 13, 1999, 2451545},  {15, 10, 1582, 2299161},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DayNumberFromDate(c.day, c.month, c.year), c.expected) << c.day << "/" << c.month << "/" << c.year;
}

TEST(JulianDay, DatesOfDayNumbers) {
  EXPECT_EQ(DateFromDayNumber(2451545), (CalendarDate{1, 1, 2000}));
  // A Julian day begins at noon, so the half number is the midnight that opens 1 January 2000.
  EXPECT_EQ(DateFromDayNumber(2451544.5), (CalendarDate{1, 1, 2000}));
  EXPECT_EQ(DateFromDayNumber(2415080), (CalendarDate{1, 3, 1900}));
  EXPECT_EQ(DateFromDayNumber(2451604), (CalendarDate{29, 2, 2000}));
}

TEST(JulianDay, ExactInversesFromYearOneTo9999) {
  // Steps of 97 days keep the walk short and still land on varying days and months.
  for (long n = DayNumberFromDate(1, 3, 1); n <= DayNumberFromDate(31, 12, 9999); n += 97) {
    const CalendarDate date = DateFromDayNumber(static_cast<double>(n));
    ASSERT_EQ(DayNumberFromDate(date.day, date.month, date.year), n);
  }
}

TEST(IsCalendarDate, MonthLengthsAndGregorianLeapYears) {
  struct Case {
    CalendarDate date;
    bool expected;
  };
  const Case cases[] = {{{29, 2, 2000}, true},  {{29, 2, 1900}, false}, {{29, 2, 2100}, false}, {{29, 2, 2096}, true},
                        {{31, 4, 2010}, false}, {{31, 12, 2100}, true}, {{0, 1, 2010}, false},  {{1, 13, 2010}, false},
                        {{1, 0, 2010}, false},  {{1, 1, 0}, false},     {{31, 12, 9999}, true}};
  for (const Case& c : cases)
    EXPECT_EQ(IsCalendarDate(c.date), c.expected) << c.date.day << "/" << c.date.month << "/" << c.date.year;
}

}  // namespace
}  // namespace zephon
