/*
 * Measures how far the planet longitudes computed from an elements table lie from a reference
 * ephemeris over a span of years, and prints the largest and the root mean square error of each
 * body.
 */
#include "accuracy.h"

#include <cmath>
#include <cstdio>

#include "engine/delta_t.h"
#include "engine/planet_theory.h"
#include "reference_ephemeris.h"

namespace zephon::tools {

double CenturiesFrom1900(double jd_ut) {
  // Day 2415020 is noon on 31 December 1899, 1 / 86400 of a day is one second, and 36525 days make
  // a century.
  return TerrestrialDayCount(jd_ut - 2415020.0 + 1.0 / 86400) / 36525;
}

void PrintGeocentricAccuracy(const OrbitalElementsTable& table, int first_year, int end_year) {
  constexpr const char* kNames[8] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
  // Names, bodies and computed planets share one index, so their order must agree.
  constexpr ReferenceBody kBodies[8] = {ReferenceBody::Mercury, ReferenceBody::Venus,   ReferenceBody::Mars,
                                        ReferenceBody::Jupiter, ReferenceBody::Saturn,  ReferenceBody::Uranus,
                                        ReferenceBody::Neptune, ReferenceBody::Pluto};
  double largest[8] = {}, squares[8] = {};
  long samples = 0;
  const double first = JulianDay(first_year, 1, 1, 0), end = JulianDay(end_year, 1, 1, 0);
  // The step is not a whole day, so the samples fall at changing hours. The end year itself is
  // left out.
  for (double jd = first; jd < end; jd += 1.37) {
    const auto planets = ComputePlanetPositions(table, CenturiesFrom1900(jd), NutationInLongitudeDeg(jd));
    for (int p = 0; p < 8; ++p) {
      // The remainder takes the short way round the circle: 359.999 against 0.001 gives -0.002
      // degrees, or -7.2 arc-seconds.
      const double error_arcsec =
          std::remainder(planets[p].longitude_deg - ApparentGeocentric(kBodies[p], jd).longitude_deg, 360.0) * 3600;
      largest[p] = std::max(largest[p], std::fabs(error_arcsec));
      squares[p] += error_arcsec * error_arcsec;
    }
    ++samples;
  }
  std::printf("Geocentric longitude %d-%d, error in arc-seconds (largest, rms):\n", first_year, end_year - 1);
  for (int p = 0; p < 8; ++p)
    std::printf("  %-8s %8.1f %8.1f\n", kNames[p], largest[p], std::sqrt(squares[p] / static_cast<double>(samples)));
  std::fflush(stdout);
}

}  // namespace zephon::tools
