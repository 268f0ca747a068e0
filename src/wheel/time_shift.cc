/*
 * Moves a birth moment by a fixed step and carries it between a job record's text and a
 * CivilMoment. The usual path is to read the moment from the record, shift it and write it back.
 * Every step is turned into signed minutes, so a single call to AddMinutes deals with carries into
 * the hour, day, month and year.
 */
#include "wheel/time_shift.h"

#include <cmath>

#include "common/chart_record.h"
#include "common/numeric.h"

namespace zephon {

namespace {

long long ShiftMinutes(TimeShift shift) {
  switch (shift) {
    case TimeShift::MinuteBack: return -1;
    case TimeShift::MinuteForward: return 1;
    case TimeShift::QuarterBack: return -15;
    case TimeShift::QuarterForward: return 15;
    case TimeShift::HourBack: return -60;
    case TimeShift::HourForward: return 60;
    case TimeShift::DayBack: return -24 * 60;
    case TimeShift::DayForward: return 24 * 60;
  }
  // Reached only by a value outside the enumeration, which then shifts by zero minutes.
  return 0;
}

int WholeField(const std::string& record, ChartRecordField field) {
  // A field that yields no whole number counts as 0 instead of stopping the caller.
  return FixToInt(FieldNumber(record, field)).value_or(0);
}

}  // namespace

void ShiftMoment(CivilMoment& moment, TimeShift shift) {
  // A quarter forward from 23:50 adds 15 minutes and gives 00:05 on the next day.
  moment = AddMinutes(moment, ShiftMinutes(shift));
}

CivilMoment MomentOfRecord(const std::string& record) {
  namespace f = chart_record;
  return {WholeField(record, f::kDay), WholeField(record, f::kMonth), WholeField(record, f::kYear),
          WholeField(record, f::kHour), WholeField(record, f::kMinutes)};
}

void WriteMomentIntoRecord(std::string& record, const CivilMoment& moment) {
  namespace f = chart_record;
  const auto digits = [](int value) { return std::to_string(std::abs(value)); };
  SetField(record, f::kDay, digits(moment.day));
  SetField(record, f::kMonth, digits(moment.month));
  SetField(record, f::kYear, digits(moment.year));
  SetField(record, f::kHour, digits(moment.hour));
  SetField(record, f::kMinutes, digits(moment.minute));
}

}  // namespace zephon
