// Writers of the daily position files that come with the program: the daily
// ephemeris "effe.dat", the century files "1000.dat" .. "1800.dat" and Chiron's
// "KKK.sys". Layouts:
//
// effe.dat: 20-byte records, record r = day number 2415020 + r (1 = 1 January 1900),
//   positions at 12:00 UT; ten bodies Sun .. Pluto, two bytes each, (255 a + b) / 100
//   degrees, rounded to hundredths.
// NN00.dat: 24-byte records, record r = the day whose Julian day at 0 h is B + r + 0.5
//   (B from kCenturyFiles; record 1 of "1000.dat" is 31 December 999 of the Gregorian
//   calendar, the Greenwich date of a birth on 1 January 1000 east of Greenwich),
//   positions at 0 h UT. Bodies Sun, Moon, Mercury .. Pluto,
//   mean node: two bytes each, 255 a + b = 100 degrees + minutes; the Sun's whole
//   arc-seconds in byte 3; byte 24 the retrograde bits (bit 0 Mercury .. bit 7 Pluto).
// KKK.sys: 8-byte packed doubles, record r = the day whose Julian day at 0 h is
//   2341969.5 + r (1 = 30 December 1699), Chiron at 0 h UT, degrees in [0, 360).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zephon::tools {

struct CenturyFile {
  int first_year;
  long base_day;
  long record_count;
};

inline constexpr std::array<CenturyFile, 9> kCenturyFiles = {{
    {1000, 2086300, 36531}, {1100, 2122831, 36525}, {1200, 2159356, 36525},
    {1300, 2195881, 36525}, {1400, 2232406, 36525}, {1500, 2268931, 36515},
    {1600, 2305446, 36525}, {1700, 2341971, 36524}, {1800, 2378495, 36524},
}};

inline constexpr long kDailyEphemerisDays = 73414;  // 1 January 1900 .. 31 December 2100
inline constexpr double kChironDayZero = 2341969.5;
inline constexpr long kChironRecords = 146465;      // 30 December 1699 .. 1 January 2101

// Two base-255 bytes of a whole value 0 .. 36254.
std::array<std::uint8_t, 2> EncodeBase255(int value);

// A longitude in hundredths of a degree, rounded, 360.00 folded to 0.
int LongitudeHundredths(double longitude_deg);

std::string CenturyFileName(const CenturyFile& file);

void WriteDailyEphemeris(const std::filesystem::path& folder);
void WriteCenturyFiles(const std::filesystem::path& folder);
void WriteChironFile(const std::filesystem::path& folder);

}  // namespace zephon::tools
