// How closely the program's planet theory, run on an element table, follows the
// reference's apparent geocentric longitudes.
#pragma once

#include "engine/orbital_elements.h"

namespace zephon::tools {

// T of the engine's theories for a Julian day (UT): the program's first day count, with
// the one second it always adds, moved on to Terrestrial Time by the engine's Delta T,
// in centuries from 1900 January 0.5.
double CenturiesFrom1900(double jd_ut);

// Mercury .. Pluto: largest and rms error in arc-seconds over the years, sampled about
// every day and a third, so that the hour drifts through the day.
void PrintGeocentricAccuracy(const OrbitalElementsTable& table, int first_year, int end_year);

}  // namespace zephon::tools
