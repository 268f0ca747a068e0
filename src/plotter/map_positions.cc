/*
 * Computes the geocentric ecliptic longitudes behind the map's lines, from Kepler orbits for the
 * Sun and planets and a sum of sines for the Moon. ComputeMapPositions fixes the time first, then
 * passes one MapElementReader through nine HeliocentricPosition calls, the Earth's first. Each
 * call consumes 16 numbers, so the order of reads and of bodies must match the element file.
 * Subtracting the Earth's rectangular position makes a planet's place geocentric.
 */
#include "plotter/map_positions.h"

#include <cmath>

#include "common/numeric.h"

namespace zephon {
namespace {

constexpr double kTiny = 1.75453e-9;
constexpr double kFullTurn_rad = 6.2831853086;

// {-4586.4, 1, 0, 0, -2} adds -4586.4 sin(l - 2D), at most about 1.27 degrees either way.
struct LunarTerm {
  double coefficient_arcsec;
  int l, l_prime, f, d;  // multiples of l, l', F and D in the argument
};

// The sum's terms, in seconds of arc, argument in degrees.
constexpr LunarTerm kLunarTerms[] = {
    {22639.6, 1, 0, 0, 0}, {-4586.4, 1, 0, 0, -2}, {2369.9, 0, 0, 0, 2}, {769, 2, 0, 0, 0},
    {-669, 0, 1, 0, 0},    {-411.6, 0, 0, 2, 0},   {-212, 2, 0, 0, -2},  {-206, 1, 1, 0, -2},
    {192, 1, 0, 0, 2},     {-165, 0, 1, 0, -2},    {148, 1, -1, 0, 0},   {-125, 0, 0, 0, 1},
    {-110, 1, 1, 0, 0},    {-55, 0, 0, 2, -2},     {-45, 1, 0, 2, 0},    {40, 1, 0, -2, 0},
};

// The heliocentric ecliptic position (x, y) of the body whose block is next in `elements`.
RectPoint HeliocentricPosition(MapElementReader& elements, double t) {
  const double mean_anomaly =
      ConvertDegreesToRadians(ReduceModuloBySubtraction(elements.ReadElementPolynomial(t), 360));
  const double e = elements.ReadElementPolynomial(t);
  double eccentric_anomaly = mean_anomaly;
  // Solves Kepler's equation E = M + e sin E by substitution. Each round shrinks the error at
  // least by the factor e, so at e = 0.25 five rounds leave at most about 0.001 of the first
  // error.
  for (int round = 0; round < 5; ++round) eccentric_anomaly = mean_anomaly + e * std::sin(eccentric_anomaly);
  const double a = elements.NextLine();
  const PolarPoint in_orbit =
      RectToPolar(a * (std::cos(eccentric_anomaly) - e), a * std::sqrt(1 - e * e) * std::sin(eccentric_anomaly));
  const double perihelion = ConvertDegreesToRadians(elements.ReadElementPolynomial(t));
  const RectPoint from_node = PolarToRect(in_orbit.r, in_orbit.angle_rad + perihelion);
  const double node = ConvertDegreesToRadians(elements.ReadElementPolynomial(t));
  const double inclination = ConvertDegreesToRadians(elements.ReadElementPolynomial(t));
  // Tilt by the inclination about the line of nodes, then turn by the node.
  const PolarPoint across_node = RectToPolar(from_node.y, 0);
  // tilted.x holds y cos(i), with the sign of y. The height in tilted.y is dropped, since a
  // longitude needs only the projection on the ecliptic.
  const RectPoint tilted = PolarToRect(across_node.r, across_node.angle_rad + inclination);
  PolarPoint in_ecliptic = RectToPolar(from_node.x, tilted.x);
  in_ecliptic.angle_rad += node;
  if (in_ecliptic.angle_rad < 0) in_ecliptic.angle_rad += kFullTurn_rad;
  return PolarToRect(in_ecliptic.r, in_ecliptic.angle_rad);
}

}  // namespace

// atan yields only -90 to 90 degrees, so the two additions of pi restore the quadrant: (1, -1)
// goes from -45 to 135 to 315 degrees, (-1, -1) from 45 to 225.
PolarPoint RectToPolar(double x, double y) {
  if (y == 0) y = kTiny;
  PolarPoint polar;
  polar.r = std::sqrt(x * x + y * y);
  if (x == 0) x = 1e-5;
  polar.angle_rad = std::atan(y / x);
  if (polar.angle_rad < 0) polar.angle_rad += kPi;
  if (y < 0) polar.angle_rad += kPi;
  return polar;
}

RectPoint PolarToRect(double r, double angle_rad) {
  if (angle_rad == 0) angle_rad = kTiny;
  return {r * std::cos(angle_rad), r * std::sin(angle_rad)};
}

// 1800000 seconds of arc with m = 3600 is 500 degrees: q = 1.3889, result 140. The negative input
// gives -140, so a caller that needs 0 to 360 adds the turn itself.
double ReduceAngleSigned(double x, double m) {
  const double q = std::fabs(x) / m / 360;
  return 360 * Sgn(x) * (q - Int(q));
}

double MapJulianDayAtMidnight(const CalendarDate& date) {
  return static_cast<double>(DayNumberFromDate(date.day, date.month, date.year)) - 0.5;
}

// Past the last number this returns 0 without any notice, so the caller has to supply the full
// set.
double MapElementReader::NextLine() { return next_ < lines_.size() ? lines_[next_++] : 0; }

double MapElementReader::ReadElementPolynomial(double t) {
  // Declarators are evaluated from left to right, which keeps the three reads in file order. Calls
  // merged into one expression would have no fixed order.
  const double c0 = NextLine(), c1 = NextLine(), c2 = NextLine();
  return c0 + c1 * t + c2 * t * t;
}

double MapMoonLongitude(double t) {
  // Mean elements in seconds of arc.
  const double mean_longitude = 973563 + 1732564379 * t - 4 * t * t;
  const double perigee = 1203586 + 14648523 * t - 37 * t * t;
  const double node = 933060 - 6962911 * t + 7.5 * t * t;
  const double elongation = 1262655 + 1602961611 * t - 5 * t * t;
  const double sun_perigee = 1012395 + 6189 * t;
  const double l = (mean_longitude - perigee) / 3600;
  const double l_prime = (mean_longitude - elongation - sun_perigee) / 3600;
  const double f = (mean_longitude - node) / 3600;
  const double d = elongation / 3600;
  double sum = 0;
  for (const LunarTerm& term : kLunarTerms)
    sum += term.coefficient_arcsec * SinDegrees(term.l * l + term.l_prime * l_prime + term.f * f + term.d * d);
  // Before mid-December 1899 the sum is negative: brought into one turn like every other body.
  double longitude = ReduceAngleSigned(mean_longitude + sum, 3600);
  if (longitude < 0) longitude += 360;
  return longitude;
}

MapPositions ComputeMapPositions(const std::vector<double>& element_lines, const CalendarDate& greenwich_date,
                                 double ut_hm) {
  MapPositions p;
  p.ut_h = ConvertDegMinToDegrees(ut_hm);
  p.jd0 = MapJulianDayAtMidnight(greenwich_date);
  p.t_centuries = (p.jd0 - 2415020 + p.ut_h / 24) / 36525;
  p.obliquity_rad = ConvertDegreesToRadians(23.452294 - 0.0130125 * p.t_centuries);
  MapElementReader elements(element_lines);
  const RectPoint earth = HeliocentricPosition(elements, p.t_centuries);
  const double heliocentric =
      ReduceModuloBySubtraction(ConvertRadiansToDegrees(RectToPolar(earth.x, earth.y).angle_rad), 360);
  p.slotLongitudes[1] = RoundToHundredths(ReduceModuloBySubtraction(heliocentric + 180, 360));
  for (int body = 2; body <= 9; ++body) {
    const RectPoint planet = HeliocentricPosition(elements, p.t_centuries);
    p.slotLongitudes[body] =
        RoundToHundredths(ConvertRadiansToDegrees(RectToPolar(planet.x - earth.x, planet.y - earth.y).angle_rad));
  }
  p.slotLongitudes[10] = RoundToHundredths(MapMoonLongitude(p.t_centuries));
  for (int slot = 11; slot <= 20; ++slot) {
    p.slotLongitudes[slot] = p.slotLongitudes[slot - 10] + 180;
    // 200.25 becomes 380.25 and then 20.25; 180 becomes 360 and stays, since only values above 360
    // are reduced.
    if (p.slotLongitudes[slot] > 360) p.slotLongitudes[slot] -= 360;
  }
  return p;
}

}  // namespace zephon
