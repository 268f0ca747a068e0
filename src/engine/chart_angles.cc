#include "engine/chart_angles.h"

#include <cmath>

#include "common/numeric.h"
#include "engine/planet_theory.h"

namespace zephon {

double ComputeSiderealAngle(double t2, double g, double lonDeg) {
  const double angle = 15 * (6.6460656 + 2400.0513 * t2 + 0.0000258 * t2 * t2 + g) - lonDeg;
  return ReduceModuloBySubtraction(angle, 360);
}

double ComputeObliquity(double t2) { return ConvertDegreesToRadians(23.452294 - 0.0130125 * t2); }

EclipticDirection RotateEquatorialToEcliptic(double alpha, double delta, double rotation) {
  double x1, y1, x2, y2, x3, y3;
  PolarToRectangular(1, delta, x1, y1);
  PolarToRectangular(x1, alpha, x2, y2);
  const PolarCoordinates p = RectangularToPolar(y2, y1);
  PolarToRectangular(p.radius, p.angle_rad + rotation, x3, y3);
  EclipticDirection out;
  out.latitude_rad = AsinRadians(y3);
  double longitude = RectangularToPolar(x2, x3).angle_rad;
  if (longitude < 0) longitude += 2 * kPi;
  out.longitude_rad = longitude;
  return out;
}

ChartAngles ComputeChartAngles(double theta, double epsilon, double phi) {
  ChartAngles out;
  double x, y;
  PolarToRectangular(1, theta, x, y);
  x *= std::cos(epsilon);
  out.midheaven_deg = ReduceModuloBySubtraction(ConvertRadiansToDegrees(RectangularToPolar(x, y).angle_rad), 360);

  const EclipticDirection zenith = RotateEquatorialToEcliptic(theta, phi, -epsilon);
  out.ascendant_deg = ReduceModuloBySubtraction(ConvertRadiansToDegrees(zenith.longitude_rad + kPi / 2), 360);

  // The Vertex is the Ascendant of the opposite meridian at the colatitude. South of the
  // equator the colatitude is taken towards the south pole: turning the right ascension
  // half a circle instead, as once done here, gave the Vertex of the same latitude north.
  const double colatitude = phi < 0 ? -kPi / 2 - phi : kPi / 2 - phi;
  const EclipticDirection vertex = RotateEquatorialToEcliptic(theta + kPi, colatitude, -epsilon);
  out.vertex_deg = ReduceModuloBySubtraction(ConvertRadiansToDegrees(vertex.longitude_rad + kPi / 2), 360);
  return out;
}

}  // namespace zephon
