/*
 * Both checks hand a signed difference, actual minus expected, to one helper that does the
 * comparing and the reporting, so plain numbers and angles differ only in how that difference is
 * taken.
 */
#include "expect_near.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zephon::testing {
namespace {

void ExpectWithin(std::string_view what, double expected, double actual, double difference, double tolerance) {
  // A NaN difference fails as well, since no comparison with NaN holds.
  EXPECT_LE(std::fabs(difference), tolerance)
      << what << ": expected " << expected << ", actual " << actual << ", difference " << difference;
}

}  // namespace

void ExpectNear(std::string_view what, double expected, double actual, double tolerance) {
  ExpectWithin(what, expected, actual, actual - expected, tolerance);
}

void ExpectNearAngle(std::string_view what, double expected_deg, double actual_deg, double tolerance_deg) {
  ExpectWithin(what, expected_deg, actual_deg, AngleDifferenceDeg(actual_deg, expected_deg), tolerance_deg);
}

double AngleDifferenceDeg(double a, double b) {
  double difference = std::fmod(a - b, 360.0);
  // fmod leaves a value strictly between -360 and 360, so a single turn is enough: 359.99 - 0.01
  // gives 359.98 and then -0.02, while exactly -180 becomes 180.
  if (difference > 180) difference -= 360;
  if (difference <= -180) difference += 360;
  return difference;
}

}  // namespace zephon::testing
