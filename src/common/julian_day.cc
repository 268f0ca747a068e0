/*
 * Converts between calendar dates and day numbers in whole-number steps, with the divisions
 * floored, and tests a date by sending it through both conversions and comparing.
 */
#include "common/julian_day.h"

#include <cmath>

namespace zephon {
namespace {
// Int of a quotient of whole numbers: floor division, also for negative operands.
long FloorDiv(long a, long b) { return static_cast<long>(std::floor(static_cast<double>(a) / b)); }
}  // namespace

long DayNumberFromDate(long day, long month, long year) {
  // Counts months from March, so that a leap day falls at the end of the counted year: k_mod_12 is
  // 0 for March, 10 for January and 11 for February.
  const long k = 12 * (year + 4800) + month - 3;
  const long k_mod_12 = k - 12 * FloorDiv(k, 12);
  const long j = FloorDiv(365 * k + 2 * k_mod_12 + 7, 12) + day + FloorDiv(k, 48) - 32083;
  return j + FloorDiv(k, 4800) - FloorDiv(k, 1200) + 38;
}

CalendarDate DateFromDayNumber(double day_number) {
  long l = static_cast<long>(std::floor(day_number + 0.5)) + 68569;
  const long n = FloorDiv(4 * l, 146097);
  l = l - FloorDiv(146097 * n + 3, 4);
  const long i = FloorDiv(4000 * (l + 1), 1461001);
  l = l - FloorDiv(1461 * i, 4) + 31;
  const long j = FloorDiv(80 * l, 2447);
  CalendarDate date;
  date.day = static_cast<int>(l - FloorDiv(2447 * j, 80));
  // Here j is 1 for March, so 11 and 12 are January and February: l is then 1, taking 12 off the
  // month and adding one to the year.
  l = FloorDiv(j, 11);
  date.month = static_cast<int>(j + 2 - 12 * l);
  date.year = static_cast<int>(100 * (n - 49) + i + l);
  return date;
}

bool IsCalendarDate(const CalendarDate& date) {
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || date.year < 1 || date.year > 9999)
    return false;
  // A day the month lacks carries over and comes back different: 31/2/2023 returns as 3/3/2023.
  return DateFromDayNumber(static_cast<double>(DayNumberFromDate(date.day, date.month, date.year))) == date;
}

}  // namespace zephon
