// Sidereal time, mean obliquity and the chart's three angles: Midheaven, Ascendant and
// Vertex. Time: T2 (second day count, which includes the time of day) and the
// Greenwich time of day g in hours. Longitude in degrees, east negative; latitude in
// radians, north positive. Results in degrees in [0, 360).
//
// The Ascendant is the ecliptic point on the eastern horizon at every latitude. The
// construction from the zenith gives one of the two points where the ecliptic meets
// the horizon; between the polar circles always the eastern one, beyond them at times
// the western one, the Descendant, and the Ascendant is then the point opposite. The
// Vertex is what its construction gives there.
#pragma once

namespace zephon {

// Right ascension of the local meridian in degrees, [0, 360).
double ComputeSiderealAngle(double t2_centuries, double greenwich_time_h, double lonDeg);

// Mean obliquity of the ecliptic in radians.
double ComputeObliquity(double t2_centuries);

struct EclipticDirection {
  double longitude_rad = 0;  // [0, 2 pi)
  double latitude_rad = 0;
};
// Turns the direction (alpha, delta) about the equinox axis by `rotation_rad`; with
// -obliquity it goes from the equator to the ecliptic.
EclipticDirection RotateEquatorialToEcliptic(double alpha_rad, double delta_rad, double rotation_rad);

struct ChartAngles {
  double midheaven_deg = 0;
  double ascendant_deg = 0;
  double vertex_deg = 0;
};
ChartAngles ComputeChartAngles(double sidereal_rad, double obliquity_rad, double latitude_rad);

// Whether the ecliptic point at `longitude_deg` lies east of the local meridian (its
// hour angle between -180 and 0 degrees).
bool LiesEastOfMeridian(double longitude_deg, double sidereal_rad, double obliquity_rad);

// Greenwich days from 31 December 999 up to 1599 get this added to the Midheaven and
// the Ascendant by the century step; it is not reduced afterwards.
inline constexpr double kOldDateAngleCorrection_deg = 0.02;
// The Julian day at 0 h (the engine's second count) of 1 January 1600, the first record
// of "1600.dat": the correction stops there.
inline constexpr double kOldDateCorrectionEndDay = 2305447;

}  // namespace zephon
