// Julian day numbers of Gregorian calendar dates: the addressing of the daily
// ephemeris and every day-by-day walk of the forecasts and transits.
// Exact inverses of each other for every date from 1 March of year 1 to 9999.
#pragma once

namespace zephon {

struct CalendarDate {
  int day = 0;
  int month = 0;
  int year = 0;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Day number at noon of the date (1 January 1900 = 2415021). Linear in the day and
// carrying months into years: 29 February 1900 gives 1 March 1900, month 13 January
// of the next year.
long DayNumberFromDate(long day, long month, long year);

// Fliegel and Van Flandern; a fractional day number is rounded, a half upward.
CalendarDate DateFromDayNumber(double day_number);

}  // namespace zephon
