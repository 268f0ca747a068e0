// How closely the program's planet theory, run on an element table, follows the
// reference's apparent geocentric longitudes.
#pragma once

#include "engine/orbital_elements.h"

namespace zephon::tools {

// T of the program's first day count for a Julian day (UT): centuries from 1900
// January 0.5, with the one second the day count always adds.
double CenturiesFrom1900(double jd_ut);

// Mercury .. Pluto: largest and rms error in arc-seconds over the years, sampled about
// every day and a third, so that the hour drifts through the day.
void PrintGeocentricAccuracy(const OrbitalElementsTable& table, int first_year, int end_year);

}  // namespace zephon::tools
