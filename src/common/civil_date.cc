/*
 * Gregorian calendar arithmetic: leap years, month lengths, and shifting a date and clock time by
 * minutes. AddMinutes splits the shifted clock into whole days and a minute of the day, then walks
 * the days a month at a time, asking DaysInMonth for each length. Only TodayYear reads the system
 * clock.
 */
#include "common/civil_date.h"

#include <cmath>
#include <ctime>

namespace zephon {
namespace {

constexpr long long kMinutesPerDay = 24 * 60;

// The quotient rounded down, for negative numerators too.
long long FloorDivide(long long numerator, long long denominator) {
  const long long quotient = numerator / denominator;
  // Division in C++ cuts toward zero, so -30 / 1440 gives 0 with remainder -30; the correction
  // makes it -1, the day before. The denominator must be positive.
  return numerator % denominator < 0 ? quotient - 1 : quotient;
}

void NextMonth(CivilMoment& t) {
  if (++t.month > 12) {
    t.month = 1;
    ++t.year;
  }
}

void PreviousMonth(CivilMoment& t) {
  if (--t.month < 1) {
    t.month = 12;
    --t.year;
  }
}

}  // namespace

bool IsLeapYear(int year) {
  if (year % 4 != 0) return false;
  return year % 100 != 0 || year % 400 == 0;
}

bool IsLeapYearWithoutCenturyRule(double year) { return std::fmod(year, 4) == 0; }

int MonthDays(int month, bool leap_year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[month - 1] + (month == 2 && leap_year ? 1 : 0);
}

int DaysInMonth(int month, int year) {
  if (month < 1 || month > 12) return 31;
  return MonthDays(month, IsLeapYear(year));
}

CivilMoment AddMinutes(CivilMoment t, long long minutes) {
  const long long clock = t.hour * 60LL + t.minute + minutes;
  const long long days = FloorDivide(clock, kMinutesPerDay);
  const long long minute_of_day = clock - days * kMinutesPerDay;
  t.hour = static_cast<int>(minute_of_day / 60);
  t.minute = static_cast<int>(minute_of_day % 60);
  long long day = t.day + days;
  while (day > DaysInMonth(t.month, t.year)) {
    day -= DaysInMonth(t.month, t.year);
    NextMonth(t);
  }
  // Going back, the month changes first, because the days added are those of the month entered:
  // day 0 of March 2024 becomes 29 February.
  while (day < 1) {
    PreviousMonth(t);
    day += DaysInMonth(t.month, t.year);
  }
  t.day = static_cast<int>(day);
  return t;
}

int TodayYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

}  // namespace zephon
