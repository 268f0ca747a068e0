// Shifting a chart's birth moment by minutes, hours or days in the civil calendar of
// common/civil_date.h, and writing the shifted moment back into its job record: a
// shift never writes a date the input window would refuse (28 February 1900 and a day
// on is 1 March 1900).
#pragma once

#include <string>

#include "common/civil_date.h"

namespace zephon {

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

void ShiftMoment(CivilMoment& moment, TimeShift shift);

// The moment of a job record: its birth day, month, year, hour and minutes (a blank
// field reads 0).
CivilMoment MomentOfRecord(const std::string& record);

// Writes the moment into the record's five birth fields, each as its digits padded
// with blanks; every other column stays as it was.
void WriteMomentIntoRecord(std::string& record, const CivilMoment& moment);

}  // namespace zephon
