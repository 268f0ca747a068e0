// The Sun's apparent geocentric longitude: Newcomb's mean elements, a five-step Kepler
// solution, the principal perturbations by Venus, Mars, Jupiter, Saturn and the Moon,
// two terms of nutation and the annual aberration. Also the second nutation routine
// (with the chart's lunar node) that the planets use.
//
// Time: T in Julian centuries from 1900 January 0.5 at Terrestrial Time (the first day
// count moved on by Delta T); the second routine takes T2 (second day count, Universal
// Time). Degrees throughout; periodic terms in seconds of arc. Against a modern
// ephemeris the Sun is within 4 seconds of arc from 1900 to 2049, 1 on most days.
#pragma once

namespace zephon {

struct SunResult {
  double apparentLongitude_deg = 0;  // not reduced after the last additions
  double nutation_deg = 0;           // used again by the Moon
  double meanAnomaly_deg = 0;        // corrected by the long-period terms; the Moon's l'
  double elongation_deg = 0;         // the Moon's mean elongation D, not reduced
};

// moon_node_deg: the Moon's mean node of the mean-element step, in [0, 360).
SunResult ComputeSunLongitude(double t_centuries, double moon_node_deg);

struct ArcMinutesSeconds {
  double minutes = 0;  // whole arc-minutes within the degree
  double seconds = 0;  // whole arc-seconds within the minute
};
// Taken from the value as it is, before any reduction into [0, 360).
ArcMinutesSeconds SplitArcMinutesSeconds(double longitude_deg);

struct NodeAndNutation {
  double node_deg = 0;      // the chart's mean lunar node, [0, 360)
  double nutation_deg = 0;  // added to the planets' longitudes
};
NodeAndNutation ComputeNodeAndNutation(double t2_centuries);

}  // namespace zephon
