// The year agenda's day strings (ProgAgenda): for each day of the agenda one string of
// 66 characters, built from the day's positions against the subject's natal chart.
//
//   1-6    date head: "-", day in two digits, "-", month right-aligned in two
//          ("-07- 5" for 7 May, "-28-12")
//   7-54   the twelve categories, four characters each (category k at 4k + 3 to
//          4k + 6): the one-hit form ("SAL-"), the two-or-more form ("SAL/") or "****"
//   55-66  the Moon at 6, 12 and 18 h of universal time, four characters each: "C"
//          (waxing) or "D" (waning), a blank, the sign 1-12 left-aligned in two
//          ("C 5 ", "D 12")
// The output sections read nothing else of a day.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/ephemeris_day.h"
#include "common/julian_day.h"

namespace zephon {

inline constexpr int kAgendaCategories = 12;
inline constexpr std::size_t kAgendaDayLength = 66;
inline constexpr std::size_t kAgendaMoonSlotsAt = 54;  // offset of the first Moon slot
inline constexpr int kAgendaMoonHours[] = {6, 12, 18};

// The natal chart as the agenda reads it from "grafo": 1-10 Sun .. Pluto, 11-22 the
// cusps of houses 1-12 (11 the Ascendant); index 0 unused.
using AgendaNatal = std::array<double, 23>;

// "-07- 5".
std::string AgendaDateHead(const CalendarDate& date);

// True when lon lies in natal house h (1 to 10), between its cusp and the next, both
// bounds included; the house holding 0 degrees (cusp above 180, next below) also from
// its cusp to 360 and from 0 to the next cusp.
bool IsInNatalHouse(double lon_deg, int house, const AgendaNatal& natal);

// The number of hits of category k (1-12) on a day: each transiting body of the
// category within one of its windows of each of its natal points, and in each of its
// natal houses.
int AgendaCategoryHits(int category, const EphemerisDay& day, const AgendaNatal& natal);

// Appends the twelve category codes (48 characters).
void ScoreAgendaDay(std::string& day_string, const EphemerisDay& day, const AgendaNatal& natal);

// The Moon's longitude (0 to 360) at hour h of the day d days after Julian day 2415020,
// from the mean elements and the sixteen principal terms of the agenda's lunar series.
double AgendaMoonLongitude(double day_offset, double hour);

// 'C' when the Moon stands on the half circle from the Sun forward to the point
// opposite it, both ends included (waxing); 'D' otherwise.
char MoonPhaseLetter(double moon_deg, double sun_deg);

// Sign 1-12 of a longitude 0 to 360.
int AgendaSignNumber(double lon_deg);

// Appends the three Moon slots (12 characters) of the day numbered day_number, the
// Sun's longitude of the day serving all three hours.
void AppendAgendaMoonSlots(std::string& day_string, long day_number, double sun_deg);

}  // namespace zephon
