/*
 * Follows a planet from its orbital elements to its heliocentric position and velocity, and on to
 * the longitude and latitude seen from the Earth. The orbits and states are simple enough to give
 * the expected values by hand. Synthetic elements serve for the periodic corrections and for a
 * final run through the whole chain.
 */
#include "engine/planet_theory.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/numeric.h"
#include "synthetic_elements.h"
#include "expect_near.h"

namespace zephon {
namespace {

using testing::ExpectNear;

// Angles run from 0 to 2 pi. A y of exactly 0 acts as 1.7e-9, so at x = 2 the angle is 1.7e-9 / 2
// rather than 0, and the tolerance of 1e-12 is fine enough to show it.
TEST(PlanetTheory, RectangularToPolarAngles) {
  struct Row {
    const char* what;
    double x, y, angle_rad;
  } rows[] = {
      {"first quadrant", 1, 1, std::atan(1.0)},
      {"second quadrant", -1, 1, kPi - std::atan(1.0)},
      {"third quadrant", -1, -1, kPi + std::atan(1.0)},
      {"fourth quadrant", 1, -1, 2 * kPi - std::atan(1.0)},
      {"y exactly 0, x positive", 2, 0, 1.7e-9 / 2},
      {"y exactly 0, x negative", -2, 0, kPi - 1.7e-9 / 2},
      {"x exactly 0, y positive", 0, 3, 2 * std::atan(1.0)},
      {"x exactly 0, y negative", 0, -3, 2 * kPi - 2 * std::atan(1.0)},
  };
  for (const Row& r : rows) ExpectNear(r.what, r.angle_rad, RectangularToPolar(r.x, r.y).angle_rad, 1e-12);
}

// Only these four elements are set. The tests rely on the remaining defaults for zero
// eccentricity, zero inclination and no corrections.
BodyElements CircularOrbit(double mean_anomaly_deg, double perihelion_deg, double node_deg) {
  BodyElements body;
  body.kepler.mean_anomaly_deg = {mean_anomaly_deg, 0, 0};
  body.kepler.semi_major_axis_au = 2;
  body.kepler.perihelion_argument_deg = {perihelion_deg, 0, 0};
  body.kepler.ascending_node_deg = {node_deg, 0, 0};
  return body;
}

TEST(PlanetTheory, CircularOrbitInTheEclipticSumsItsAngles) {
  // On a circle the true anomaly equals the mean one, so the longitude is 30 + 40 + 50 = 120
  // degrees, with X at -1 and Y near 1.732.
  const HeliocentricState s = ComputeHeliocentricState(CircularOrbit(30, 40, 50), 0);
  ExpectNear("X", 2 * CosDegrees(120), s.position_au.x, 1e-8);
  ExpectNear("Y", 2 * SinDegrees(120), s.position_au.y, 1e-8);
  ExpectNear("Z", 0, s.position_au.z, 1e-8);
  // Circular speed: a * n with n = k / a^1.5, perpendicular to the radius.
  const double speed = std::hypot(s.velocity_au_per_day.x, s.velocity_au_per_day.y);
  // a * k / a^1.5 shortens to k / sqrt(a), here with a = 2.
  ExpectNear("speed", 0.0172021 / std::sqrt(2.0), speed, 1e-12);
}

TEST(PlanetTheory, InclinedOrbitRisesAboveTheEcliptic) {
  // The perihelion lies 90 degrees past the node and the planet stands at perihelion, so its
  // height is the full 2 * sin(10), about 0.347.
  BodyElements body = CircularOrbit(0, 90, 0);
  body.kepler.inclination_deg = {10, 0, 0};
  const HeliocentricState s = ComputeHeliocentricState(body, 0);
  ExpectNear("Z at the top of the orbit", 2 * SinDegrees(10), s.position_au.z, 1e-8);
}

TEST(PlanetTheory, FirstSeriesCorrectsYSecondXAndJupiterHasNoZ) {
  const OrbitalElementsTable table = testing::SyntheticElementTable();
  BodyElements plain = table.Of(ElementBody::Saturn);
  plain.corrections.clear();
  const double t = 0.9;
  const HeliocentricState bare = ComputeHeliocentricState(plain, t);
  const HeliocentricState corrected = ComputeHeliocentricState(table.Of(ElementBody::Saturn), t);
  // The series come in the order Y, X, Z, so c[0] and c[1] must not be taken as X and Y.
  const std::array<double, 3> c = ComputePeriodicCorrections(table.Of(ElementBody::Saturn), t);
  ExpectNear("Y", bare.position_au.y + c[0], corrected.position_au.y, 1e-12);
  ExpectNear("X", bare.position_au.x + c[1], corrected.position_au.x, 1e-12);
  ExpectNear("Z", bare.position_au.z + c[2], corrected.position_au.z, 1e-12);
  double expected_y = 0.001;
  // At t = 0.9 the first term is 0.0005 * cos(2700 degrees) = -0.0005, which halves the constant
  // 0.001.
  for (int k = 0; k < 5; ++k) expected_y += 0.0005 / (k + 1) * CosDegrees(3000.0 * (k + 1) * t + 10.0 * k);
  ExpectNear("series value", expected_y, c[0], 1e-12);
  EXPECT_EQ(ComputePeriodicCorrections(table.Of(ElementBody::Jupiter), t)[2], 0);
}

HeliocentricState At(double x, double y, double z, double vx = 0, double vy = 0) {
  HeliocentricState s;
  s.position_au = {x, y, z};
  s.velocity_au_per_day = {vx, vy, 0};
  return s;
}

TEST(PlanetTheory, GeocentricLatitudeLightTimeAndRetrogradeMotion) {
  const HeliocentricState earth = At(0, 0, 0);
  // The distance within the ecliptic is sqrt(2), so this height puts the planet 3 degrees below
  // it.
  const double south = -std::tan(ConvertDegreesToRadians(3)) * std::sqrt(2.0);
  ExpectNear("3 degrees south", -3, ComputeGeocentricPosition(At(1, 1, south), earth, 0).latitude_deg, 1e-9);

  const double motion = ConvertDegreesToRadians(0.1);
  const PlanetPosition moving = ComputeGeocentricPosition(At(1, 0, 0, 0, motion), earth, 0);
  // The planet is seen where it was 0.0057683 days earlier, hence just below 360. Its y of 0 adds
  // 1.7e-9 radians, about 1e-7 degrees, which exceeds the tolerance and so belongs in the expected
  // value.
  ExpectNear("light time 0.1 deg/day at 1 AU", 360 - 0.00057683 + ConvertRadiansToDegrees(1.7e-9), moving.longitude_deg, 1e-9);
  ExpectNear("nutation is added", 45.25,
             ComputeGeocentricPosition(At(1, 1, 0), earth, 0.25).longitude_deg, 1e-7);
  EXPECT_LT(ComputeGeocentricPosition(At(1, 0, 0, 0, -motion), earth, 0).motion_rad_per_day, 0);
}

TEST(PlanetTheory, SyntheticPlanetsComeOutInRange) {
  // Made-up elements have no reference positions, so only the ranges are checked; a longitude of
  // exactly 360 would fail.
  const auto planets = ComputePlanetPositions(testing::SyntheticElementTable(), 0.9, 0.004);
  for (const PlanetPosition& p : planets) {
    EXPECT_GE(p.longitude_deg, 0);
    EXPECT_LT(p.longitude_deg, 360);
    EXPECT_LT(std::fabs(p.latitude_deg), 20.1);
  }
}

}  // namespace
}  // namespace zephon
