// The civil calendar of the dates the operator types and the job records hold: the
// one rule for leap years and month lengths of the input window's date check, of the
// chart window's time shifts and of the new-place window's Greenwich time, so that no
// part writes a date another would refuse.
//
// The calendar is the Gregorian one for every year the program takes, before 1582 too,
// as the chart engine reads every date (engine/time_counts.h): a leap year is one
// divisible by 4, except the century years not divisible by 400 (1000, 1100, 1300,
// 1400, 1500, 1700, 1800, 1900, 2100). A Julian date from an old source is converted
// by the operator before it is typed, so 29 February 1500, which no Gregorian year
// holds, is refused rather than read as 1 March.
//
// The lengths of the months are kept here for every part. Some parts count leap years
// by a rule of their own, on purpose, over dates that begin in 1900: the condition
// search's dates, the month forecast's month and the agenda's year take every fourth
// year, 1900 and 2100 included (IsLeapYearWithoutCenturyRule), and the transit graph
// every fourth year but 1900 (IsTransitLeapYear, transits/transit_rows.h). From 1901 to
// 2099 all three agree.
#pragma once

namespace zephon {

bool IsLeapYear(int year);

// True for every year divisible by 4, 1900 and the other century years too. Takes the
// year as read, before it is checked for a range: a number too large for an int.
bool IsLeapYearWithoutCenturyRule(double year);

// Days of `month` (1 to 12): 28 to 31, February 29 when `leap_year`, whichever rule
// decided it.
int MonthDays(int month, bool leap_year);

// Days of `month` in `year`: 28 to 31 for a month from 1 to 12; 31 for any other, so
// that a damaged date is still carried over rather than looped on.
int DaysInMonth(int month, int year);

// The year of today's date on the system clock.
int TodayYear();

// A civil date and a clock time to the minute.
struct CivilMoment {
  int day = 0;
  int month = 0;
  int year = 0;
  int hour = 0;
  int minute = 0;
  bool operator==(const CivilMoment&) const = default;
};

// The moment `minutes` later (earlier when negative), the clock brought back into
// 0:00 to 23:59 and the days carried over month and year ends. Meant for shifts of
// hours or days: the days are walked a month at a time.
CivilMoment AddMinutes(CivilMoment moment, long long minutes);

}  // namespace zephon
