// Where a longitude lies on a wheel: the wheel's centre and rotation, and the point at
// a given radius. Longitudes run counter-clockwise; y grows downwards.
#pragma once

#include <array>

namespace zephon {

struct WheelFrame {
  double centreX = 320;
  double centreY = 0;
  double rotation_deg = 0;  // added to every longitude; 0 puts 0 Aries at 3 o'clock
};

struct WheelPoint {
  double x = 0;
  double y = 0;
};

// The rotation that puts the whole degree of the Midheaven straight up, or 0 Aries to
// the left when the birth time is unknown; always in [0, 360).
double WheelRotation(int midheaven_whole_deg, bool time_unknown);

WheelPoint PointOnWheel(const WheelFrame& frame, double radius, double lon_deg);

// A longitude in [0, 360): 360 itself (a cusp raised to the next whole degree, say)
// is 0 Aries.
double NormalisedLongitude(double lon_deg);

// The whole degrees of a cusp (whole degrees, 0 to 359) within its sign.
int DegreesInSign(int cusp_deg);

// The longitude halfway between the cusp of `house` (1 to 12; index 0 of
// cuspsByHouse unused) and the next one, across 0 Aries where the house spans it.
double HouseMiddle(const std::array<int, 13>& cuspsByHouse, int house);

}  // namespace zephon
