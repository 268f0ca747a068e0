// The tables of reference positions in tests/data/ (reference_positions.txt,
// reference_polar_positions.txt for latitudes beyond the polar circles, and
// reference_seconds_positions.txt for clock times with seconds), made by the data
// generators from the reference ephemeris: one moment a row, Gregorian date and UT (with
// its seconds in the last table), a place, and the apparent geocentric longitudes
// (degrees) of the chart points and the Placidus cusps.
#pragma once

#include <array>
#include <vector>

namespace zephon::testing {

enum class ReferencePoint { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto,
                            MeanNode, Midheaven, Ascendant, Chiron, Cusp11, Cusp12, Cusp2, Cusp3 };
inline constexpr int kReferencePoints = 18;

struct ReferenceMoment {
  double jd_ut = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  double latitude_deg = 0;
  double east_longitude_deg = 0;
  std::array<double, kReferencePoints> longitude_deg{};
  double operator[](ReferencePoint point) const { return longitude_deg[static_cast<int>(point)]; }
};

inline constexpr const char* kReferencePositionsFile = "reference_positions.txt";
inline constexpr const char* kPolarReferencePositionsFile = "reference_polar_positions.txt";
// Its rows carry the seconds of the clock after the minute.
inline constexpr const char* kSecondsReferencePositionsFile = "reference_seconds_positions.txt";

// The whole table; fails the calling test (and gives nothing) when it cannot be read.
std::vector<ReferenceMoment> LoadReferencePositions(const char* file_name = kReferencePositionsFile);

}  // namespace zephon::testing
