/*
 * Checks the birth date rules with tables of literal cases: which field of a typed date is
 * refused, what the refusal says, and how taking off one hour carries into day, month and year.
 * Describe turns the checker's optional result into a word, so accepted and refused dates share
 * one table. The cases keep no state between them.
 */
#include "input/birth_date.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

std::string Describe(std::optional<DateField> field) {
  if (!field) return "accepted";
  switch (*field) {
    case DateField::Day: return "day";
    case DateField::Month: return "month";
    case DateField::Year: return "year";
  }
  // Reached only by a value outside the three enumerators; "?" equals no expected word, so such a
  // case fails.
  return "?";
}

// The year outranks the month and the month the day: 32/13/2050 gives "year", 32/13/1980 gives
// "month". A day can be judged only once month and year fix the month's length.
TEST(BirthDate, DateCheckNamesTheFieldAtFault) {
  struct Case {
    double day, month, year;
    const char* expected;
  } const cases[] = {
      {29, 2, 1900, "day"},      {29, 2, 2000, "accepted"}, {29, 2, 1996, "accepted"},
      {29, 2, 1997, "day"},      {30, 2, 2000, "day"},      {31, 4, 1980, "day"},
      {30, 4, 1980, "accepted"}, {31, 12, 2049, "accepted"}, {1, 1, 2050, "year"},
      {0, 5, 1980, "day"},       {1, 13, 1980, "month"},    {1, 0, 1980, "month"},
      {31, 12, 999, "year"},     {1, 1, 1000, "accepted"},  {1, 1, -3000, "year"},
      {32, 13, 2050, "year"},    {32, 13, 1980, "month"},
      // Gregorian before 1582 as well: a typed 29 February 1500 was read as 1 March.
      {29, 2, 1500, "day"},      {29, 2, 1000, "day"},      {29, 2, 1200, "accepted"},
      // Fractions and values beyond the whole numbers are refused like values out of
      // range, before any of them is used as a month or a day count.
      {5.5, 6, 1980, "day"},     {5, 6.5, 1980, "month"},   {5, 6, 1980.5, "year"},
      {1e300, 7, 1980, "day"},
  };
  for (const Case& c : cases) {
    const BirthMoment moment{c.day, c.month, c.year, 12, 0};
    EXPECT_EQ(Describe(FindInvalidDateField(moment)), c.expected)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

// The refusal of a year names the years the chart engine computes.
TEST(BirthDate, RefusalsSayWhyAndTheYearsAccepted) {
  EXPECT_EQ(DateRefusal(DateField::Year),
            "Non posso calcolare per questa data: l'anno di nascita deve essere compreso tra il 1000 e il 2049.");
  EXPECT_EQ(DateRefusal(DateField::Month), "Non posso calcolare per questa data: il mese va da 1 a 12.");
  EXPECT_EQ(DateRefusal(DateField::Day), "Non posso calcolare per questa data: il mese non ha questo giorno.");
}

// The date moves only when the hour drops below 0: 1:00 becomes 0:00 on the same day, while 0:30
// on 1 March becomes 23:30 on 29 February in 1996 but on the 28th in 1900.
TEST(BirthDate, OneHourOffRollsTheDateBack) {
  struct Case {
    BirthMoment typed;
    BirthMoment expected;
  } const cases[] = {
      {{15, 7, 1980, 12, 30}, {15, 7, 1980, 11, 30}},
      {{15, 7, 1980, 1, 0}, {15, 7, 1980, 0, 0}},
      {{15, 7, 1980, 0, 30}, {14, 7, 1980, 23, 30}},
      {{1, 7, 1980, 0, 30}, {30, 6, 1980, 23, 30}},
      {{1, 1, 1941, 0, 30}, {31, 12, 1940, 23, 30}},
      {{1, 3, 1996, 0, 30}, {29, 2, 1996, 23, 30}},
      {{1, 3, 1900, 0, 30}, {28, 2, 1900, 23, 30}},
  };
  for (const Case& c : cases) {
    // The hour is taken off in place, so a copy is changed and the message can still print the
    // typed moment.
    BirthMoment m = c.typed;
    TakeOffOneHour(m);
    EXPECT_EQ(std::make_tuple(m.day, m.month, m.year, m.hour, m.minute),
              std::make_tuple(c.expected.day, c.expected.month, c.expected.year,
                              c.expected.hour, c.expected.minute))
        << c.typed.day << "/" << c.typed.month << "/" << c.typed.year << " " << c.typed.hour
        << "." << c.typed.minute;
  }
}

}  // namespace
}  // namespace zephon
