// Shifting a chart's birth moment by minutes, hours or days with the carries done by
// hand, and writing the shifted moment back into its job record.
//
// Leap years are those divisible by 4, century years included (1900 has a
// 29 February), as the charts have always been entered. Each carry is taken once:
// moments read from a valid record never need more.
#pragma once

#include <string>

namespace zephon {

struct ChartMoment {
  int day = 0;
  int month = 0;
  int year = 0;
  int hour = 0;
  int minute = 0;
  bool operator==(const ChartMoment&) const = default;
};

enum class TimeShift {
  MinuteBack,
  MinuteForward,
  QuarterBack,
  QuarterForward,
  HourBack,
  HourForward,
  DayBack,
  DayForward,
};

void ShiftMoment(ChartMoment& moment, TimeShift shift);

// The moment of a job record: its birth day, month, year, hour and minutes (a blank
// field reads 0).
ChartMoment MomentOfRecord(const std::string& record);

// Writes the moment into the record's five birth fields, each as its digits padded
// with blanks; every other column stays as it was.
void WriteMomentIntoRecord(std::string& record, const ChartMoment& moment);

}  // namespace zephon
