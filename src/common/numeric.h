// Numeric helpers shared by every part of the program: trigonometry in degrees,
// angle reductions, degrees.minutes conversions, rounding and the short text forms
// of coordinates. All angles are degrees unless a name says radians.
//
// The conversions between degrees and radians use pi = 3.1415926543, not the exact
// value: stored charts and archive lines were computed with it and must be
// reproduced digit for digit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zephon {

inline constexpr double kPi = 3.1415926543;

// Int: largest whole number not above x. Fix: x with its fraction dropped toward
// zero. Sgn: -1, 0 or 1.
double Int(double x);
double Fix(double x);
double Sgn(double x);

// Fix(x) as an int when x is finite and Fix(x) fits; nothing otherwise. Every number
// read from a record or a text box goes through this before it becomes a whole number.
std::optional<int> FixToInt(double x);

double ConvertRadiansToDegrees(double radians);
double ConvertDegreesToRadians(double degrees);
double FractionalPart(double x);  // x - Fix(x), with the sign of x

double SinDegrees(double degrees);
double CosDegrees(double degrees);
double TanDegrees(double degrees);
double AtanDegrees(double x);     // -90 .. 90
double AsinRadians(double x);     // built from atan; +-pi/2 at +-1
double AsinDegrees(double x);     // built from atan; +-90 at +-1
double AcosDegrees(double x);     // 0 < x <= 1 only (see the .cc)

double ReduceModuloTruncated(double a, double m);    // remainder with the sign of a
double ReduceModulo(double a, double m);             // 0 <= r < m for m > 0
double ReduceModuloBySubtraction(double a, double m);

double ConvertDegMinToDegrees(double deg_min);  // 41.30 -> 41.5
double MinutesPart(double deg_min);              // -12.45 -> -45
double Ceiling(double x);
double TrueAnomaly(double eccentricity, double eccentric_anomaly_rad);  // radians
double RoundToHundredths(double x);              // halves upward, also when negative

// The angle between two longitudes folded into 0 to 180: |a - b|, or 360 - |a - b|
// when that is greater than 180. The forecasts and transits compare it with their
// aspect windows. The natal reports fold only above 190 (`fold_above_deg`), judging a
// separation of 180 to 190 by the opposition's band as it stands.
double FoldedSeparation(double a_deg, double b_deg, double fold_above_deg = 180);

std::string ReplaceCommaWithDot(std::string_view text);

// Seven characters "  41.54", " -12.30", "   -.50" for hours.minutes or degrees.minutes;
// kUnfitCoordinateText for a value that is not finite or whose whole part needs more
// than four characters (from -999 to 9999 it fits).
inline constexpr std::string_view kUnfitCoordinateText = "*******";
std::string FormatCoordinateText(double deg_min);

}  // namespace zephon
