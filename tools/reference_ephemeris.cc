/*
 * Answers the generators' questions about positions, house cusps and dates through the Swiss
 * Ephemeris C library. The position functions turn their body into the library's number and go
 * through Calculate, which stops the run when the result did not come from the data files. House
 * cusps and calendar dates are asked of the library directly. OpenReferenceEphemeris must run
 * before any position is asked for, because it sets the data folder in the library's global state.
 */
#include "reference_ephemeris.h"

#include <swephexp.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zephon::tools {
namespace {

constexpr const char* kEphemerisFolder = "/usr/share/libswe/ephe";

int LibraryBody(ReferenceBody body) {
  switch (body) {
    case ReferenceBody::Sun: return SE_SUN;
    case ReferenceBody::Moon: return SE_MOON;
    case ReferenceBody::Mercury: return SE_MERCURY;
    case ReferenceBody::Venus: return SE_VENUS;
    case ReferenceBody::Mars: return SE_MARS;
    case ReferenceBody::Jupiter: return SE_JUPITER;
    case ReferenceBody::Saturn: return SE_SATURN;
    case ReferenceBody::Uranus: return SE_URANUS;
    case ReferenceBody::Neptune: return SE_NEPTUNE;
    case ReferenceBody::Pluto: return SE_PLUTO;
    case ReferenceBody::MeanNode: return SE_MEAN_NODE;
    case ReferenceBody::Chiron: return SE_CHIRON;
    case ReferenceBody::Earth: return SE_EARTH;
  }
  return SE_SUN;
}

// Every call must come from the compressed files; anything else ends the run.
std::array<double, 6> Calculate(double jd_ut, int library_body, int flags) {
  double values[6] = {};
  char error[AS_MAXCH] = "";
  const int requested = flags | SEFLG_SWIEPH;
  const int returned = swe_calc_ut(jd_ut, library_body, requested, values, error);
  // The returned flags tell which theory was really used. Nutation and the mean node come from
  // formulas and not from a planet file, so for them only a negative return counts as failure.
  if (returned < 0 || (library_body != SE_ECL_NUT && library_body != SE_MEAN_NODE &&
                       (returned & SEFLG_SWIEPH) == 0)) {
    std::fprintf(stderr, "reference ephemeris: body %d at JD %.5f: %s\n", library_body, jd_ut, error);
    std::exit(1);
  }
  return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

}  // namespace

void OpenReferenceEphemeris() {
  // Only this one file is looked for; a gap for another body or period shows later, in Calculate.
  if (!std::filesystem::exists(std::filesystem::path(kEphemerisFolder) / "sepl_18.se1")) {
    std::fprintf(stderr, "reference ephemeris: no data files in %s (swe-standard-data)\n", kEphemerisFolder);
    std::exit(1);
  }
  swe_set_ephe_path(kEphemerisFolder);
}

ApparentPosition ApparentGeocentric(ReferenceBody body, double jd_ut) {
  const auto values = Calculate(jd_ut, LibraryBody(body), SEFLG_SPEED);
  // The library's order is longitude, latitude, distance, then the three speeds; index 2, the
  // distance, is skipped. Without SEFLG_SPEED the speed would not be filled in.
  return {values[0], values[1], values[3]};
}

std::array<double, 3> HeliocentricOfDate(ReferenceBody body, double jd_ut) {
  const auto values =
      Calculate(jd_ut, LibraryBody(body), SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT | SEFLG_XYZ);
  return {values[0], values[1], values[2]};
}

// For SE_ECL_NUT the values are true obliquity, mean obliquity, nutation in longitude and nutation
// in obliquity, hence index 2.
double NutationInLongitudeDeg(double jd_ut) { return Calculate(jd_ut, SE_ECL_NUT, 0)[2]; }

ChartAngles Angles(double jd_ut, double latitude_deg, double east_longitude_deg) {
  double cusps[13] = {};
  double angles[10] = {};
  swe_houses_ex(jd_ut, 0, latitude_deg, east_longitude_deg, 'P', cusps, angles);
  // The library numbers cusps by house, so cusps[0] is unused and 13 places are needed.
  return {angles[SE_MC], angles[SE_ASC], {cusps[11], cusps[12], cusps[2], cusps[3]}};
}

double JulianDay(int year, int month, int day, double hour_ut, bool gregorian) {
  return swe_julday(year, month, day, hour_ut, gregorian ? SE_GREG_CAL : SE_JUL_CAL);
}

DateTime CalendarFromJulianDay(double jd_ut, bool gregorian) {
  DateTime result;
  swe_revjul(jd_ut, gregorian ? SE_GREG_CAL : SE_JUL_CAL, &result.year, &result.month, &result.day,
             &result.hour);
  return result;
}

}  // namespace zephon::tools
