/*
 * Does the angle and rounding arithmetic as small functions without shared state. Int floors and
 * Fix truncates, and the reductions, the degrees.minutes conversions and the rounding rest on that
 * difference, which shows only below zero: Int(-2.5) is -3, Fix(-2.5) is -2. Signed
 * degrees.minutes values are split by magnitude and given their sign back at the end.
 */
#include "common/numeric.h"

#include <cmath>
#include <limits>

#include "common/number_text.h"

namespace zephon {

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }
double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

std::optional<int> FixToInt(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double whole = Fix(x);
  // The truncated value is tested, not x, so 2147483647.9 still fits; casting a double outside the
  // int range would be undefined behaviour.
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(whole);
}

double ConvertRadiansToDegrees(double radians) { return radians * 180.0 / kPi; }
double ConvertDegreesToRadians(double degrees) { return degrees * kPi / 180.0; }
double FractionalPart(double x) { return x - Fix(x); }

double SinDegrees(double degrees) { return std::sin(degrees * kPi / 180.0); }
double CosDegrees(double degrees) { return std::cos(degrees * kPi / 180.0); }
double TanDegrees(double degrees) { return std::tan(degrees * kPi / 180.0); }
double AtanDegrees(double x) { return std::atan(x) * 180.0 / kPi; }

// The inverse functions are built from the arctangent, as the stored results were.
double AsinRadians(double x) {
  // Catches a ratio that rounding pushed just past 1, and keeps the next line from dividing by
  // zero or taking the root of a negative number.
  if (std::fabs(x) >= 1.0) return Sgn(x) * kPi / 2.0;
  return std::atan(x / std::sqrt(1.0 - x * x));
}

double AsinDegrees(double x) {
  if (std::fabs(x) >= 1.0) return Sgn(x) * 90.0;
  return std::atan(x / std::sqrt(1.0 - x * x)) * 180.0 / kPi;
}

// Meant for 0 < x <= 1: a negative x gives the arccosine minus 180, x = 0 is
// undefined (callers never pass it).
double AcosDegrees(double x) { return std::atan(std::sqrt(1.0 - x * x) / x) * 180.0 / kPi; }

double ReduceModuloTruncated(double a, double m) { return m * (a / m - Fix(a / m)); }
// Flooring the quotient lifts negative angles into the turn: -30 with m = 360 gives 330, where the
// truncated form leaves -30.
double ReduceModulo(double a, double m) { return m * (a / m - Int(a / m)); }
double ReduceModuloBySubtraction(double a, double m) { return a - m * Int(a / m); }

double ConvertDegMinToDegrees(double deg_min) {
  const double magnitude = std::fabs(deg_min);
  // Working on the magnitude keeps Int from flooring away from zero: -12.45 becomes -(12 + 45 /
  // 60) = -12.75.
  return Sgn(deg_min) * (Int(magnitude) + (magnitude - Int(magnitude)) * 100.0 / 60.0);
}

double MinutesPart(double deg_min) {
  const double magnitude = std::fabs(deg_min);
  return 100.0 * Sgn(deg_min) * (magnitude - Int(magnitude));
}

double Ceiling(double x) {
  if (x == 0.0) return 0.0;  // the formula below would divide zero by zero
  // The last factor is 1 for positive x and 0 for negative, so a fraction adds one only above
  // zero: 2.3 gives 3, -2.3 gives -2.
  return Fix(x) + Sgn(x - Fix(x)) * (std::fabs(x) + x) / (2.0 * x);
}

double TrueAnomaly(double eccentricity, double eccentric_anomaly_rad) {
  return 2.0 * std::atan(std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity)) *
                         std::tan(eccentric_anomaly_rad / 2.0));
}

double RoundToHundredths(double x) { return Int(100.0 * x + 0.5) / 100.0; }

std::string ReplaceCommaWithDot(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c == ',') c = '.';
  return result;
}

std::string FormatCoordinateText(double deg_min) {
  if (!std::isfinite(deg_min) || deg_min <= -1000 || deg_min >= 10000) return std::string(kUnfitCoordinateText);
  const double whole = Fix(deg_min);
  const int minutes = static_cast<int>(Fix(std::fabs(FractionalPart(deg_min)) * 100.0 + 0.5));
  std::string head;
  // Between -1 and 0 the whole part is zero and would lose its sign, so the minus is written by
  // hand.
  if (deg_min < 0 && whole == 0) {
    head = "   -";
  } else {
    const std::string padded = "    " + NumberText(whole);
    head = padded.substr(padded.size() - 4);
  }
  std::string tail = std::to_string(minutes);
  if (minutes < 10) tail = "0" + tail;
  return head + "." + tail;
}

double FoldedSeparation(double a_deg, double b_deg, double fold_above_deg) {
  const double separation = std::fabs(a_deg - b_deg);
  // 350 and 10 differ by 340 and fold to 20; the angles must lie within one turn of each other, or
  // the result turns negative.
  return separation > fold_above_deg ? 360 - separation : separation;
}

}  // namespace zephon
