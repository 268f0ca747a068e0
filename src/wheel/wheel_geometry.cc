#include "wheel/wheel_geometry.h"

#include <cmath>

#include "common/numeric.h"

namespace zephon {

double WheelRotation(int midheaven_whole_deg, bool time_unknown) {
  double rotation = time_unknown ? 180 : 90 - midheaven_whole_deg;
  if (rotation < 0) rotation += 360;
  return rotation;
}

WheelPoint PointOnWheel(const WheelFrame& frame, double radius, double lon_deg) {
  const double angle_deg = ReduceModuloTruncated(lon_deg + frame.rotation_deg, 360);
  double angle_rad = ConvertDegreesToRadians(angle_deg);
  // The drawings have always nudged an angle of exactly 0 off the axis.
  if (angle_rad == 0) angle_rad = 1.75453E-09;
  return {frame.centreX + radius * std::cos(angle_rad), frame.centreY - radius * std::sin(angle_rad)};
}

double NormalisedLongitude(double lon_deg) {
  // Subtraction keeps an exact value exact (a whole-degree cusp stays whole).
  if (lon_deg >= 360) return lon_deg - 360 * std::floor(lon_deg / 360);
  if (lon_deg < 0) return lon_deg + 360 * std::ceil(-lon_deg / 360);
  return lon_deg;
}

int DegreesInSign(int cusp_deg) {
  for (int i = 0; i < 20 && cusp_deg >= 30; ++i) cusp_deg -= 30;
  return cusp_deg;
}

double HouseMiddle(const std::array<int, 13>& cuspsByHouse, int house) {
  const int cusp = cuspsByHouse[house];
  int next = cuspsByHouse[house == 12 ? 1 : house + 1];
  if (next < cusp) next += 360;
  return cusp + (next - cusp) / 2.0;
}

}  // namespace zephon
