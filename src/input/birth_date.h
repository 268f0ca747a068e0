// The birth date and local time as typed in the input window, the check of the date
// and the step of one hour back that takes summer time off.
//
// The numbers are doubles read from the boxes with the tolerant reading (an empty box
// reads as 0). Dates are civil dates of common/civil_date.h, of the years the chart
// engine computes.
#pragma once

#include <optional>
#include <string>

#include "engine/century_files.h"
#include "engine/time_counts.h"

namespace zephon {

// The birth years accepted: from the first year of the century files to the last year of
// the engine's day count.
inline constexpr double kFirstAcceptedYear = kFirstCenturyFileYear;
inline constexpr double kLastAcceptedYear = kLastDayCountYear;

struct BirthMoment {
  double day = 0;
  double month = 0;
  double year = 0;
  double hour = 0;
  double minute = 0;
};

enum class DateField { Day, Month, Year };

// The first field at fault, tested in the order year, month, day; nothing when the date
// can be computed. Day, month and year must be whole numbers (a day of 5.5 is refused
// like a day of 32).
std::optional<DateField> FindInvalidDateField(const BirthMoment& moment);

// What the operator is told of a date at fault in `field`: "Non posso calcolare per questa
// data" and why; for the year, the years accepted.
std::string DateRefusal(DateField field);

// One hour back, rolling the date back over midnight, the first of a month and the first
// of January. The date must have passed FindInvalidDateField.
void TakeOffOneHour(BirthMoment& moment);

}  // namespace zephon
