// The one comparison of computed numbers: a failure names the case and prints the
// expected value, the actual one and their difference.
#pragma once

#include <string_view>

namespace zephon::testing {

void ExpectNear(std::string_view what, double expected, double actual, double tolerance);

// For angles in degrees: the difference is taken the short way round the circle, so
// 359.99 and 0.01 are 0.02 apart.
void ExpectNearAngle(std::string_view what, double expected_deg, double actual_deg, double tolerance_deg);

// a - b brought into (-180, 180].
double AngleDifferenceDeg(double a, double b);

}  // namespace zephon::testing
