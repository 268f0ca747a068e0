/*
 * Works out where a body is and how it moves on its ellipse, turns both vectors into the ecliptic,
 * and subtracts the Earth's state to get the view from the Earth. Each rotation goes to polar
 * form, adds an angle and comes back, so RectangularToPolar and its quadrant rules carry nearly
 * all the geometry. The Earth is computed once per call and used for all eight planets. Nothing is
 * kept between calls.
 */
#include "engine/planet_theory.h"

#include <cmath>

#include "common/numeric.h"

namespace zephon {
namespace {

constexpr double kTwoPi = 2 * kPi;
constexpr double kNearZero = 1.7e-9;      // stands in for an exact zero in the angle functions
constexpr double kGaussRadPerDay = 0.0172021;
constexpr double kLightDaysPerAu = 0.0057683;
constexpr double kLargestNorthLatitudeRad = 0.35;

// Element polynomials are used in radians, as the element lines give degrees.
double PolynomialRadians(const ElementPolynomial& p, double t) { return ConvertDegreesToRadians(p.ValueAt(t)); }

// Each pass shrinks the error at least by the factor of the eccentricity: with 0.2, five passes
// leave at most 0.2^5 = 0.00032 of the starting error. There is no convergence test, so a much
// larger eccentricity would lose accuracy silently.
double SolveKepler(double mean_anomaly_rad, double eccentricity) {
  double e_anomaly = mean_anomaly_rad;
  for (int step = 0; step < 5; ++step) e_anomaly = mean_anomaly_rad + eccentricity * std::sin(e_anomaly);
  return e_anomaly;
}

// Base and amplitudes are lengths in AU that go through radians and back; the two factors cancel,
// so the result is again in AU.
double SeriesValueAu(const CorrectionSeries& series, double t) {
  const double base_rad = PolynomialRadians(series.base_au, t);
  double sum_rad = 0;
  for (const PeriodicTerm& term : series.terms)
    sum_rad += ConvertDegreesToRadians(term.amplitude_au) *
               std::cos((term.rate_deg_per_century * t + term.phase_deg) * kPi / 180);
  return ConvertRadiansToDegrees(base_rad + sum_rad);
}

}  // namespace

PolarCoordinates RectangularToPolar(double x, double y) {
  if (y == 0) y = kNearZero;
  PolarCoordinates polar;
  polar.radius = std::sqrt(x * x + y * y);
  double angle = std::atan(y / x);  // x = 0 gives +-pi/2 through the infinite quotient
  // atan only covers -pi/2 to pi/2. For (-1, 1) it gives -pi/4, raised to 3 pi/4; for (1, -1) the
  // same -pi/4 is raised twice, to 7 pi/4.
  if (angle < 0) angle += kPi;
  if (y < 0) angle += kPi;
  polar.angle_rad = angle;
  return polar;
}

void PolarToRectangular(double radius, double angle_rad, double& x, double& y) {
  if (angle_rad == 0) angle_rad = kNearZero;
  x = radius * std::cos(angle_rad);
  y = radius * std::sin(angle_rad);
}

Vector3 RotateOrbitToEcliptic(double x, double y, double perihelion_rad, double inclination_rad,
                              double node_rad) {
  PolarCoordinates p = RectangularToPolar(x, y);
  double x1, y1;
  PolarToRectangular(p.radius, p.angle_rad + perihelion_rad, x1, y1);
  // x1 lies along the line of nodes and is untouched by the tilt; only y1 is split, into y1 cos i
  // and z = y1 sin i. A negative y1 becomes an angle near pi, which keeps the signs right.
  p = RectangularToPolar(y1, 0);
  double y2;
  Vector3 out;
  PolarToRectangular(p.radius, p.angle_rad + inclination_rad, y2, out.z);
  p = RectangularToPolar(x1, y2);
  double angle = p.angle_rad + node_rad;
  if (angle < 0) angle += kTwoPi;
  PolarToRectangular(p.radius, angle, out.x, out.y);
  return out;
}

std::array<double, 3> ComputePeriodicCorrections(const BodyElements& body, double t_centuries) {
  std::array<double, 3> values{};
  for (std::size_t s = 0; s < body.corrections.size() && s < values.size(); ++s)
    values[s] = SeriesValueAu(body.corrections[s], t_centuries);
  return values;
}

HeliocentricState ComputeHeliocentricState(const BodyElements& body, double t) {
  const KeplerElements& k = body.kepler;
  const double mean_anomaly = ReduceModuloBySubtraction(PolynomialRadians(k.mean_anomaly_deg, t), kTwoPi);
  // The eccentricity is a pure number, so this undoes the conversion inside PolynomialRadians.
  const double e = ConvertRadiansToDegrees(PolynomialRadians(k.eccentricity, t));
  const double e_anomaly = SolveKepler(mean_anomaly, e);
  const double a = k.semi_major_axis_au;
  // Rate of the eccentric anomaly: the mean motion k / a^1.5 divided by 1 - e cos E, hence fastest
  // at perihelion. With a = 1 and e = 0 it is 0.0172021 rad/day.
  const double e_rate = kGaussRadPerDay / (std::sqrt(std::fabs(a * a * a)) * (1 - e * std::cos(e_anomaly)));
  const double perihelion = PolynomialRadians(k.perihelion_argument_deg, t);
  const double minor_factor = std::sqrt(std::fabs(1 - e * e));
  const double vx = -a * e_rate * std::sin(e_anomaly);
  const double vy = a * e_rate * minor_factor * std::cos(e_anomaly);
  const double node = PolynomialRadians(k.ascending_node_deg, t);
  const double inclination = PolynomialRadians(k.inclination_deg, t);

  HeliocentricState state;
  state.velocity_au_per_day = RotateOrbitToEcliptic(vx, vy, perihelion, inclination, node);
  const double x = a * (std::cos(e_anomaly) - e);
  const double y = a * minor_factor * std::sin(e_anomaly);
  state.position_au = RotateOrbitToEcliptic(x, y, perihelion, inclination, node);
  if (!body.corrections.empty()) {
    const std::array<double, 3> c = ComputePeriodicCorrections(body, t);
    // The series come in the order Y, X, Z, so the first one belongs to y. The velocity gets no
    // correction.
    state.position_au.y += c[0];
    state.position_au.x += c[1];
    state.position_au.z += c[2];
  }
  return state;
}

PlanetPosition ComputeGeocentricPosition(const HeliocentricState& planet, const HeliocentricState& earth,
                                         double nutation_deg) {
  const Vector3 g{planet.position_au.x - earth.position_au.x, planet.position_au.y - earth.position_au.y,
                  planet.position_au.z - earth.position_au.z};
  // Velocity relative to the Earth: the planet's plus the Earth's reversed.
  const double wx = planet.velocity_au_per_day.x + -earth.velocity_au_per_day.x;
  const double wy = planet.velocity_au_per_day.y + -earth.velocity_au_per_day.y;

  PlanetPosition out;
  out.motion_rad_per_day = (g.x * wy - g.y * wx) / (g.x * g.x + g.y * g.y);
  // Distance times days per AU times daily motion: at 10 AU and 0.1 degree a day, about 0.0058
  // degree. As the motion is relative to the Earth, this also covers the Earth's own movement
  // while the light travels.
  const double light_time_deg =
      kLightDaysPerAu * std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z) * ConvertRadiansToDegrees(out.motion_rad_per_day);
  const PolarCoordinates in_plane = RectangularToPolar(g.x, g.y);
  out.longitude_deg =
      ReduceModuloBySubtraction(ConvertRadiansToDegrees(in_plane.angle_rad) + nutation_deg - light_time_deg, 360);
  double latitude = RectangularToPolar(in_plane.radius, g.z).angle_rad;
  // A southern latitude arrives as an angle just under 2 pi: z = -0.1 at radius 1 gives 6.1835,
  // brought back to -0.0997. The limit of 0.35, about 20 degrees, separates the two cases.
  if (latitude > kLargestNorthLatitudeRad) latitude -= kTwoPi;
  out.latitude_deg = ConvertRadiansToDegrees(latitude);
  return out;
}

std::array<PlanetPosition, 8> ComputePlanetPositions(const OrbitalElementsTable& table, double t,
                                                     double nutation_deg) {
  const HeliocentricState earth = ComputeHeliocentricState(table.Of(ElementBody::Earth), t);
  std::array<PlanetPosition, 8> planets;
  for (int p = 0; p < 8; ++p)
    planets[p] = ComputeGeocentricPosition(ComputeHeliocentricState(table.bodies[p + 1], t), earth, nutation_deg);
  return planets;
}

}  // namespace zephon
