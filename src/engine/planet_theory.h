// Heliocentric and geocentric positions of the Earth and the planets Mercury to Pluto
// from the Keplerian elements and correction series of "dati.sys".
//
// Time: T in Julian centuries of 36525 days from 1900 January 0.5 at Terrestrial Time
// (the first day count of the chart moved on by Delta T), the time argument the
// elements of "dati.sys" are fitted to. Frame: ecliptic rectangular coordinates of
// date, X toward the equinox, Z toward the north ecliptic pole; AU and AU per day.
// Angles inside are radians with pi = 3.1415926543.
//
// Kepler's equation takes exactly five fixed-point steps; the Gaussian constant is
// 0.0172021 rad/day as rounded here. The geocentric longitude carries the light-time
// correction and the nutation handed in; the latitude is geometric.
//
// Accuracy of the geocentric longitude with the shipped "dati.sys" (fitted to the Swiss
// Ephemeris, data/README.md), against that ephemeris from 1900 to 2100: Uranus, Neptune
// and Pluto within 4 seconds of arc, Mercury and Jupiter within 30, Venus within 55,
// Saturn within 75, Mars within about 160 (neither Mars nor the Earth has a correction series).
// tests/data_files/engine_reference_test.cc holds them so and prints the largest errors.
#pragma once

#include <array>

#include "engine/orbital_elements.h"

namespace zephon {

struct Vector3 {
  double x = 0, y = 0, z = 0;
};

struct PolarCoordinates {
  double radius = 0;
  double angle_rad = 0;  // 0 .. 2 pi
};

// r and the angle of (x, y) in [0, 2 pi); a y of exactly 0 counts as 1.7e-9, and an x of
// 0 gives pi/2 or 3 pi/2 by the sign of y.
PolarCoordinates RectangularToPolar(double x, double y);
// (r cos a, r sin a); an angle of exactly 0 counts as 1.7e-9.
void PolarToRectangular(double radius, double angle_rad, double& x, double& y);

// A vector (x, y, 0) of the orbit plane, x toward the perihelion, turned into the
// ecliptic by the argument of perihelion, the inclination and the node (radians).
Vector3 RotateOrbitToEcliptic(double x, double y, double perihelion_rad, double inclination_rad,
                              double node_rad);

struct HeliocentricState {
  Vector3 position_au;              // periodic corrections included
  Vector3 velocity_au_per_day;      // heliocentric
};

// One body at time T: elements, Kepler solution, rotation, then the correction series
// (Y, X, Z) for Jupiter to Pluto.
HeliocentricState ComputeHeliocentricState(const BodyElements& body, double t_centuries);

// Values of the body's correction series at T in AU: {Y, X, Z}; zeros for the missing ones.
std::array<double, 3> ComputePeriodicCorrections(const BodyElements& body, double t_centuries);

struct PlanetPosition {
  double longitude_deg = 0;       // apparent, 0 .. 360
  double latitude_deg = 0;        // geometric, negative south
  double motion_rad_per_day = 0;  // geocentric, negative when retrograde
};

// The planet seen from the Earth, with the light-time correction and the nutation in
// longitude (degrees) added.
PlanetPosition ComputeGeocentricPosition(const HeliocentricState& planet, const HeliocentricState& earth,
                                         double nutation_deg);

// Mercury to Pluto at T, in this order.
std::array<PlanetPosition, 8> ComputePlanetPositions(const OrbitalElementsTable& table, double t_centuries,
                                                     double nutation_deg);

}  // namespace zephon
