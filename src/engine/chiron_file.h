// Chiron's longitude, interpolated between two daily values of "KKK.sys".
//
// Layout: random access, 8-byte records numbered from 1, each a packed double (IEEE,
// little-endian): Chiron's geocentric longitude in degrees for one day; record r holds
// the day whose day number (whole part of the Julian day at 0 h) is 2341969 + r.
// A retrograde Chiron is returned negated.
#pragma once

#include "engine/engine_result.h"

namespace zephon {

inline constexpr int kChironRecordLength = 8;

// Between the values of two days, by the fraction of the day; negative when retrograde.
double InterpolateChironBetween(double today_deg, double tomorrow_deg, double day_fraction);

// Reads the two days around J. A missing file, a day outside it or a value that is no
// longitude in 0-360 gives the message for the operator instead: Chiron is then left
// out of the chart.
EngineResult<double> InterpolateChiron(double julian_day_0h, double day_fraction);

}  // namespace zephon
