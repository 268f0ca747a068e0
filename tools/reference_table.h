// The tables of reference positions the tests check the program against: a few hundred
// moments from 1000 to 2100 at places up to 60 degrees of latitude; the polar table,
// one day of 1988 every two hours at latitudes from 66 to 89.9 degrees north and south,
// where the Ascendant is the point the tests look at; and the table of moments with
// seconds of time, moments of 1900 to 2049 at a clock with seconds and the days of
// January and February (and the days around them) of the years 1000 to 1600, where the
// Gregorian calendar leaves or rejoins the Julian one's leap days.
//
// Text, '#' lines are comments; one moment a line, blank-separated:
//   jd_ut year month day hour minute latitude_deg east_longitude_deg
// (in the table with seconds: jd_ut year month day hour minute second latitude_deg ...)
//   sun moon mercury venus mars jupiter saturn uranus neptune pluto node mc asc chiron
//   cusp11 cusp12 cusp2 cusp3 (Placidus)
// The date is Gregorian (proleptic before 15 October 1582), the time UT; longitudes are
// apparent geocentric, ecliptic and true equinox of date, degrees; node the mean node.
#pragma once

#include <filesystem>

namespace zephon::tools {
void WriteReferenceTable(const std::filesystem::path& path);
void WritePolarReferenceTable(const std::filesystem::path& path);
void WriteSecondsReferenceTable(const std::filesystem::path& path);
}
