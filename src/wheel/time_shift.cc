#include "wheel/time_shift.h"

#include <cmath>

#include "common/chart_record.h"
#include "common/numeric.h"

namespace zephon {

namespace {

bool IsLeapYear(int year) { return year % 4 == 0; }

void DayBack(ChartMoment& t) {
  if (--t.day != 0) return;
  if (t.month == 1) {
    t.year -= 1;
    t.month = 12;
    t.day = 31;
  } else if (t.month == 5 || t.month == 7 || t.month == 10 || t.month == 12) {
    t.month -= 1;
    t.day = 30;
  } else if (t.month == 3) {
    t.month = 2;
    t.day = IsLeapYear(t.year) ? 29 : 28;
  } else {
    t.month -= 1;
    t.day = 31;
  }
}

void DayForward(ChartMoment& t) {
  ++t.day;
  const bool thirty_day_month = t.month == 4 || t.month == 6 || t.month == 9 || t.month == 11;
  if (t.day == 32) {
    t.day = 1;
    if (++t.month == 13) {
      t.month = 1;
      t.year += 1;
    }
  } else if ((t.day == 31 && thirty_day_month) || (t.month == 2 && t.day == 29 && !IsLeapYear(t.year)) ||
             (t.month == 2 && t.day == 30 && IsLeapYear(t.year))) {
    t.day = 1;
    t.month += 1;
  }
}

void HourBack(ChartMoment& t) {
  if (--t.hour < 0) {
    t.hour += 24;
    DayBack(t);
  }
}

void HourForward(ChartMoment& t) {
  if (++t.hour >= 24) {
    t.hour -= 24;
    DayForward(t);
  }
}

void MinutesBack(ChartMoment& t, int minutes) {
  t.minute -= minutes;
  if (t.minute < 0) {
    t.minute += 60;
    HourBack(t);
  }
}

void MinutesForward(ChartMoment& t, int minutes) {
  t.minute += minutes;
  if (t.minute >= 60) {
    t.minute -= 60;
    HourForward(t);
  }
}

int WholeField(const std::string& record, ChartRecordField field) {
  return FixToInt(FieldNumber(record, field)).value_or(0);
}

}  // namespace

void ShiftMoment(ChartMoment& moment, TimeShift shift) {
  switch (shift) {
    case TimeShift::MinuteBack: MinutesBack(moment, 1); break;
    case TimeShift::MinuteForward: MinutesForward(moment, 1); break;
    case TimeShift::QuarterBack: MinutesBack(moment, 15); break;
    case TimeShift::QuarterForward: MinutesForward(moment, 15); break;
    case TimeShift::HourBack: HourBack(moment); break;
    case TimeShift::HourForward: HourForward(moment); break;
    case TimeShift::DayBack: DayBack(moment); break;
    case TimeShift::DayForward: DayForward(moment); break;
  }
}

ChartMoment MomentOfRecord(const std::string& record) {
  namespace f = chart_record;
  return {WholeField(record, f::kDay), WholeField(record, f::kMonth), WholeField(record, f::kYear),
          WholeField(record, f::kHour), WholeField(record, f::kMinutes)};
}

void WriteMomentIntoRecord(std::string& record, const ChartMoment& moment) {
  namespace f = chart_record;
  const auto digits = [](int value) { return std::to_string(std::abs(value)); };
  SetField(record, f::kDay, digits(moment.day));
  SetField(record, f::kMonth, digits(moment.month));
  SetField(record, f::kYear, digits(moment.year));
  SetField(record, f::kHour, digits(moment.hour));
  SetField(record, f::kMinutes, digits(moment.minute));
}

}  // namespace zephon
