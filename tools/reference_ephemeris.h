// The reference ephemeris the data generators draw from: the Swiss Ephemeris library
// with its compressed planetary files (years 1000 to 2400 cover everything we make).
// Only the generators under tools/ use it; the program and its tests never do.
//
// Times are Julian days in Universal Time; the library applies its own Delta T.
#pragma once

#include <array>

namespace zephon::tools {

enum class ReferenceBody { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto,
                           MeanNode, Chiron, Earth };

inline constexpr std::array<ReferenceBody, 10> kSunToPluto = {
    ReferenceBody::Sun,     ReferenceBody::Moon,   ReferenceBody::Mercury, ReferenceBody::Venus,
    ReferenceBody::Mars,    ReferenceBody::Jupiter, ReferenceBody::Saturn, ReferenceBody::Uranus,
    ReferenceBody::Neptune, ReferenceBody::Pluto};

struct ApparentPosition {
  double longitude_deg = 0;  // ecliptic of date, true equinox, in [0, 360)
  double latitude_deg = 0;
  double speed_deg_per_day = 0;
};

// Points the library at its data folder and checks that the files are there: a
// generator that silently fell back to the library's analytic theory would ship
// files of lower accuracy, so that ends the run instead.
void OpenReferenceEphemeris();

// Apparent geocentric position (light time, aberration, nutation).
ApparentPosition ApparentGeocentric(ReferenceBody body, double jd_ut);

// Geometric heliocentric position in AU, ecliptic and mean equinox of date (no nutation).
std::array<double, 3> HeliocentricOfDate(ReferenceBody body, double jd_ut);

// Nutation in longitude, degrees.
double NutationInLongitudeDeg(double jd_ut);

struct ChartAngles {
  double midheaven_deg = 0;
  double ascendant_deg = 0;
  std::array<double, 4> cusps_deg{};  // Placidus cusps of houses 11, 12, 2, 3
};
// Midheaven, Ascendant and the intermediate Placidus cusps; longitude in degrees east
// positive.
ChartAngles Angles(double jd_ut, double latitude_deg, double east_longitude_deg);

// Julian day of a calendar date and time (hours UT); Gregorian unless said otherwise.
double JulianDay(int year, int month, int day, double hour_ut, bool gregorian = true);

struct DateTime {
  int year = 0, month = 0, day = 0;
  double hour = 0;
};
DateTime CalendarFromJulianDay(double jd_ut, bool gregorian = true);

}  // namespace zephon::tools
