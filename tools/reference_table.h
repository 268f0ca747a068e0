// The tables of reference positions the tests check the program against: a few hundred
// moments from 1000 to 2100 at places up to 60 degrees of latitude; and the polar
// table, one day of 1988 every two hours at latitudes from 66 to 89.9 degrees north and
// south, where the Ascendant is the point the tests look at.
//
// Text, '#' lines are comments; one moment a line, blank-separated:
//   jd_ut year month day hour minute latitude_deg east_longitude_deg
//   sun moon mercury venus mars jupiter saturn uranus neptune pluto node mc asc chiron
//   cusp11 cusp12 cusp2 cusp3 (Placidus)
// The date is Gregorian (proleptic before 15 October 1582), the time UT; longitudes are
// apparent geocentric, ecliptic and true equinox of date, degrees; node the mean node.
#pragma once

#include <filesystem>

namespace zephon::tools {
void WriteReferenceTable(const std::filesystem::path& path);
void WritePolarReferenceTable(const std::filesystem::path& path);
}
