/*
 * Refuses birth dates the engine cannot compute, words the refusal for the operator, and steps a
 * moment back by one hour. The step casts month and year straight to int, so the check has to come
 * first.
 */
#include "input/birth_date.h"

#include <cmath>

#include "common/civil_date.h"
#include "common/numeric.h"

namespace zephon {
namespace {

bool IsWhole(double x) { return std::isfinite(x) && x == std::trunc(x); }

}  // namespace

std::optional<DateField> FindInvalidDateField(const BirthMoment& m) {
  const std::optional<int> year = FixToInt(m.year);
  if (!IsWhole(m.year) || m.year < kFirstAcceptedYear || m.year > kLastAcceptedYear || !year) return DateField::Year;
  if (!IsWhole(m.month) || m.month > 12 || m.month < 1) return DateField::Month;
  if (!IsWhole(m.day) || m.day < 1) return DateField::Day;
  // Month and year have passed their tests by now, so the casts lose nothing; 29 February 2023 is
  // refused because the month has 28 days.
  if (m.day > DaysInMonth(static_cast<int>(m.month), *year)) return DateField::Day;
  return std::nullopt;
}

std::string DateRefusal(DateField field) {
  const std::string refusal = "Non posso calcolare per questa data: ";
  switch (field) {
    case DateField::Year:
      return refusal + "l'anno di nascita deve essere compreso tra il " + std::to_string(kFirstCenturyFileYear) +
             " e il " + std::to_string(kLastDayCountYear) + ".";
    case DateField::Month: return refusal + "il mese va da 1 a 12.";
    case DateField::Day: return refusal + "il mese non ha questo giorno.";
  }
  return refusal;
}

void TakeOffOneHour(BirthMoment& m) {
  m.hour -= 1;
  if (m.hour >= 0) return;
  // Hour 0 on 1 January 1980 becomes -1, then 23; day 0 and month 0 follow, giving 31 December
  // 1979.
  m.hour += 24;
  m.day -= 1;
  if (m.day >= 1) return;
  m.month -= 1;
  if (m.month == 0) {
    m.month = 12;
    m.year -= 1;
  }
  m.day = DaysInMonth(static_cast<int>(m.month), static_cast<int>(m.year));
}

}  // namespace zephon
