#include "input/birth_date.h"

#include <cmath>

namespace zephon {
namespace {

bool IsWhole(double x) { return std::isfinite(x) && x == std::trunc(x); }

}  // namespace

bool IsLeapYear(double year) {
  return std::fmod(year, 4.0) == 0.0 && year != 1700 && year != 1800 && year != 1900;
}

int MonthLength(int month, double year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

std::optional<DateField> FindInvalidDateField(const BirthMoment& m) {
  if (!IsWhole(m.year) || m.year > kLastAcceptedYear) return DateField::Year;
  if (!IsWhole(m.month) || m.month > 12 || m.month < 1) return DateField::Month;
  if (!IsWhole(m.day) || m.day < 1) return DateField::Day;
  if (m.day > MonthLength(static_cast<int>(m.month), m.year)) return DateField::Day;
  return std::nullopt;
}

void TakeOffOneHour(BirthMoment& m) {
  m.hour -= 1;
  if (m.hour >= 0) return;
  m.hour += 24;
  m.day -= 1;
  if (m.day >= 1) return;
  m.month -= 1;
  if (m.month == 0) {
    m.month = 12;
    m.year -= 1;
  }
  m.day = MonthLength(static_cast<int>(m.month), m.year);
}

}  // namespace zephon
