// The positions of the world map of planetary lines: the longitudes of the Sun, Mercury
// to Pluto and the Moon at the moment of birth, from mean orbital elements and a short
// lunar series of the map's own (not the chart engine's theories).
//
// Time: Universal Time; T in Julian centuries from Julian day 2415020 (1900 January 0.5)
// to the moment. Longitudes: geocentric, ecliptic, in degrees, rounded to hundredths.
//
// "dati1.sys" (MapElementsTable): 144 lines, one number each, nine blocks of 16 lines
// for the Earth (which gives the Sun), Mercury, Venus, Mars, Jupiter, Saturn, Uranus,
// Neptune and Pluto:
//   1-3   mean anomaly M (degrees)          c0, c1, c2 of c0 + c1 T + c2 T^2
//   4-6   eccentricity e                    c0, c1, c2
//   7     semi-major axis a                 one constant (one unit for all bodies)
//   8-10  argument of perihelion (degrees)  c0, c1, c2
//   11-13 longitude of the node (degrees)   c0, c1, c2
//   14-16 inclination (degrees)             c0, c1, c2
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/julian_day.h"

namespace zephon {

inline constexpr std::string_view kMapElementsFileName = "dati1.sys";
inline constexpr std::size_t kMapElementsLines = 144;
inline constexpr int kMapBodies = 10;  // 1 Sun, Mercury .. Pluto, 10 Moon

struct MapPositions {
  double jd0 = 0;            // Julian day of 0 h of the Greenwich date
  double t_centuries = 0;    // T of the birth moment
  double obliquity_rad = 0;  // mean obliquity at T
  double ut_h = 0;           // Greenwich time, decimal hours
  // 1 to 10: the bodies' longitudes in [0, 360] (a value rounded up to 360.00 stays);
  // 11 to 20: their opposite points. Index 0 unused.
  std::array<double, 21> slotLongitudes{};
};

struct PolarPoint {
  double r = 0;
  double angle_rad = 0;  // [0, 2 pi)
};
struct RectPoint {
  double x = 0;
  double y = 0;
};

// The polar form of (x, y), quadrants by the signs of x and y; y = 0 is taken as
// 1.75453e-9 and, for the angle, x = 0 as 1e-5, so no division by zero.
PolarPoint RectToPolar(double x, double y);
// An angle of exactly 0 is taken as 1.75453e-9.
RectPoint PolarToRect(double r, double angle_rad);
// x / m brought into (-360, 360) with the sign of x: 360 Sgn(x) (q - Int(q)), q = |x| / m / 360.
double ReduceAngleSigned(double x, double m);

// Julian day of 0 h of a Gregorian date, from the program's day count.
double MapJulianDayAtMidnight(const CalendarDate& date);

// The numbers of the element file, one a line, read from the start.
class MapElementReader {
 public:
  explicit MapElementReader(const std::vector<double>& lines) : lines_(lines) {}
  double NextLine();
  // The next three lines c0, c1, c2 as c0 + c1 T + c2 T^2.
  double ReadElementPolynomial(double t_centuries);

 private:
  const std::vector<double>& lines_;
  std::size_t next_ = 0;
};

// The Moon's longitude in [0, 360) from its mean elements and sixteen periodic terms.
double MapMoonLongitude(double t_centuries);

// Everything above for a birth at `greenwich_date` and `ut_hm` (hours.minutes), from the
// 144 numbers of "dati1.sys".
MapPositions ComputeMapPositions(const std::vector<double>& element_lines, const CalendarDate& greenwich_date,
                                 double ut_hm);

}  // namespace zephon
