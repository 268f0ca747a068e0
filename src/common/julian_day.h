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

// True when the date names a day of the Gregorian calendar: month 1 to 12, a day the
// month has, year 1 to 9999 (31/2 and 29/2/2100 are none). The day-number round trip
// gives back exactly such dates.
bool IsCalendarDate(const CalendarDate& date);

}  // namespace zephon
