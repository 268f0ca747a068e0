// How closely the program's planet theory, run on a set of elements, follows the
// reference's apparent geocentric longitudes.
#pragma once

#include <vector>

#include "planet_model.h"

namespace zephon::tools {

// T of the program's first day count for a Julian day (UT): centuries from 1900
// January 0.5, with the one second the day count always adds.
double CenturiesFrom1900(double jd_ut);

// For Mercury .. Pluto (bodies[1..8], bodies[0] the Earth): largest and rms error in
// arc-seconds over the years, sampled every day at a varying hour.
void PrintGeocentricAccuracy(const std::vector<BodyModel>& bodies, int first_year, int end_year);

}  // namespace zephon::tools
