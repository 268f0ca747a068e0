// The Moon: its apparent longitude from the mean elements and the 71 main terms of
// Brown's theory (seconds of arc, with the long-period corrections of the mean
// elements); its latitude from a short series of eleven terms; Lilith, the mean
// apogee. Time: d days and T centuries from 1900 January 0.5 at Terrestrial Time (the
// first count moved on by Delta T); Lilith takes the second count, Universal Time.
// Degrees throughout. Against a modern ephemeris the longitude is within 15 seconds of
// arc from 1900 to 2000, drifting to 27 by the 2040s (4 on most days).
#pragma once

#include "engine/solar_theory.h"

namespace zephon {

struct MoonMeanElements {
  double meanLongitude_deg = 0;  // L, [0, 360)
  double perigee_deg = 0;        // mean longitude of the perigee, [0, 360)
  double node_deg = 0;           // mean ascending node, [0, 360); only for the two theories
};
MoonMeanElements ComputeMoonMeanElements(double day_count, double t_centuries);

// The apparent longitude, nutation of the Sun's theory added, not reduced after it: a
// value slightly below 0 or above 360 is possible.
double ComputeMoonLongitude(const MoonMeanElements& mean, const SunResult& sun, double t_centuries);

// Ecliptic latitude in degrees from the short series; node_deg is the chart's node.
double ComputeMoonLatitude(double t_centuries, double node_deg);

// The mean apogee: the perigee of the second count plus 180, 360 staying 360.
double ComputeLilith(double day_count2, double t2_centuries);

}  // namespace zephon
