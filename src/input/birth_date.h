// The birth date and local time as typed in the input window, the check of the date
// and the step of one hour back that takes summer time off.
//
// The numbers are doubles read from the boxes with the tolerant reading (an empty box
// reads as 0). Dates are civil dates of common/civil_date.h (years after 2049 are
// refused).
#pragma once

#include <optional>
#include <string_view>

namespace zephon {

inline constexpr std::string_view kDateRefusal = "Non posso calcolare per questa data";
inline constexpr double kLastAcceptedYear = 2049;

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
// like a day of 32); there is no lower limit on the year.
std::optional<DateField> FindInvalidDateField(const BirthMoment& moment);

// One hour back, rolling the date back over midnight, the first of a month and the first
// of January. The date must have passed FindInvalidDateField.
void TakeOffOneHour(BirthMoment& moment);

}  // namespace zephon
