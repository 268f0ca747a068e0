/*
 * Computes heliocentric states from elements and reduces a pair of them to the direction seen from
 * the Earth. KeplerState works in the plane of the orbit and turns the result onto the ecliptic;
 * ModelState then corrects the position and leaves the velocity as it was. The geocentric
 * functions subtract two states, which must belong to the same time.
 */
#include "planet_model.h"

#include <cmath>

#include "common/numeric.h"

namespace zephon::tools {
namespace {

constexpr double kGaussConstantRadPerDay = 0.0172021;
constexpr double kLightDaysPerAu = 0.0057683;

struct Polar {
  double radius, angle_rad;
};

// Gives an angle from 0 to 2 pi. For (1, -1) the arctangent is -45 degrees; the first addition
// makes it 135 and the second 315. A zero y becomes a tiny positive one, so (-1, 0) gives 180
// degrees.
Polar RectangularToPolar(double x, double y) {
  if (y == 0) y = 1.7e-9;
  const double radius = std::sqrt(x * x + y * y);
  if (x == 0) return {radius, y > 0 ? kPi / 2 : 3 * kPi / 2};
  double angle = std::atan(y / x);
  if (angle < 0) angle += kPi;
  if (y < 0) angle += kPi;
  return {radius, angle};
}

std::array<double, 2> PolarToRectangular(double radius, double angle_rad) {
  if (angle_rad == 0) angle_rad = 1.7e-9;
  return {radius * std::cos(angle_rad), radius * std::sin(angle_rad)};
}

// Three turns in sequence: by the perihelion argument within the orbit, by the inclination about
// the line of nodes, and by the node about the ecliptic pole. Velocities take the same path as
// positions.
std::array<double, 3> RotateOrbitToEcliptic(double x, double y, double perihelion_rad, double inclination_rad,
                                            double node_rad) {
  Polar polar = RectangularToPolar(x, y);
  const auto [x1, y1] = PolarToRectangular(polar.radius, polar.angle_rad + perihelion_rad);
  // The point is still in the orbit plane, so its height is 0 here. With y1 = -1 and an
  // inclination of 30 degrees the angle becomes 210, giving y2 = -0.866 and z = -0.5.
  polar = RectangularToPolar(y1, 0);
  const auto [y2, z] = PolarToRectangular(polar.radius, polar.angle_rad + inclination_rad);
  polar = RectangularToPolar(x1, y2);
  double angle = polar.angle_rad + node_rad;
  if (angle < 0) angle += 2 * kPi;
  const auto [big_x, big_y] = PolarToRectangular(polar.radius, angle);
  return {big_x, big_y, z};
}

}  // namespace

// Rate and phase are in degrees: rate 360, phase 90 and t = 0.25 give cos 180, so the term
// subtracts its full amplitude.
double CorrectionSeries::At(double t_centuries) const {
  double sum = base_au.At(t_centuries);
  for (const CorrectionTerm& term : terms)
    sum += term.amplitude_au * std::cos((term.rate_deg_per_century * t_centuries + term.phase_deg) * kPi / 180);
  return sum;
}

HeliocentricState KeplerState(const ElementsOfDate& elements, double t) {
  const double mean_anomaly =
      ReduceModuloBySubtraction(ConvertDegreesToRadians(elements.mean_anomaly_deg.At(t)), 2 * kPi);
  const double e = elements.eccentricity.At(t);
  double eccentric_anomaly = mean_anomaly;
  // Each round shrinks the error at least by the factor e, leaving at most e^6, about 0.00024
  // radian for e = 0.249. Iterating to convergence would depart from the program's own result.
  for (int round = 0; round < 5; ++round) eccentric_anomaly = mean_anomaly + e * std::sin(eccentric_anomaly);
  const double a = elements.semi_major_axis_au;
  // Rate of the eccentric anomaly in radians per day. The absolute values here and in minor_factor
  // keep the square roots real for a negative axis or an eccentricity above 1.
  const double rate = kGaussConstantRadPerDay / (std::sqrt(std::fabs(a * a * a)) * (1 - e * std::cos(eccentric_anomaly)));
  const double perihelion = ConvertDegreesToRadians(elements.perihelion_argument_deg.At(t));
  const double node = ConvertDegreesToRadians(elements.node_deg.At(t));
  const double inclination = ConvertDegreesToRadians(elements.inclination_deg.At(t));
  const double minor_factor = std::sqrt(std::fabs(1 - e * e));
  HeliocentricState state;
  state.velocity_au_per_day = RotateOrbitToEcliptic(-a * rate * std::sin(eccentric_anomaly),
                                                    a * rate * minor_factor * std::cos(eccentric_anomaly),
                                                    perihelion, inclination, node);
  state.position_au = RotateOrbitToEcliptic(a * (std::cos(eccentric_anomaly) - e),
                                            a * minor_factor * std::sin(eccentric_anomaly), perihelion,
                                            inclination, node);
  return state;
}

HeliocentricState ModelState(const BodyModel& body, double t) {
  HeliocentricState state = KeplerState(body.elements, t);
  // Series 1 corrects Y, series 2 X, series 3 Z.
  constexpr int kCorrectedAxis[3] = {1, 0, 2};
  // At most three series are allowed, one per entry of kCorrectedAxis; an empty list leaves the
  // Kepler position unchanged.
  for (std::size_t series = 0; series < body.corrections.size(); ++series)
    state.position_au[kCorrectedAxis[series]] += body.corrections[series].At(t);
  return state;
}

double GeocentricLongitudeDeg(const HeliocentricState& planet, const HeliocentricState& earth, double nutation_deg) {
  std::array<double, 3> g{}, w{};
  for (int axis = 0; axis < 3; ++axis) {
    g[axis] = planet.position_au[axis] - earth.position_au[axis];
    w[axis] = planet.velocity_au_per_day[axis] - earth.velocity_au_per_day[axis];
  }
  // Rate of change of the geocentric longitude, in radians per day. Because it includes the
  // Earth's own motion, the light-time term below also covers aberration: at 1 AU and 1 degree per
  // day it is about 21 arc-seconds.
  const double motion = (g[0] * w[1] - g[1] * w[0]) / (g[0] * g[0] + g[1] * g[1]);
  const double light_time_deg =
      kLightDaysPerAu * std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]) * ConvertRadiansToDegrees(motion);
  const double angle_deg = ConvertRadiansToDegrees(RectangularToPolar(g[0], g[1]).angle_rad);
  return ReduceModuloBySubtraction(angle_deg + nutation_deg - light_time_deg, 360);
}

double GeocentricLatitudeDeg(const HeliocentricState& planet, const HeliocentricState& earth) {
  const double gx = planet.position_au[0] - earth.position_au[0], gy = planet.position_au[1] - earth.position_au[1];
  const double gz = planet.position_au[2] - earth.position_au[2];
  double angle = RectangularToPolar(std::sqrt(gx * gx + gy * gy), gz).angle_rad;
  // A southern latitude arrives just below a full turn, so 359 degrees becomes -1. Northern
  // latitudes must stay under 0.35 radian, about 20 degrees, to keep their value.
  if (angle > 0.35) angle -= 2 * kPi;
  return ConvertRadiansToDegrees(angle);
}

}  // namespace zephon::tools
