// The element and calendar file "dati.sys": the cumulative month days of the day
// count and the Keplerian elements, with their periodic correction series, of the
// Earth and the planets Mercury to Pluto.
//
// Layout: text, one value a line, CR LF line ends, read with the tolerant number
// reading (a line without a number reads as 0). 428 lines are read; any further
// lines are ignored.
//
//   lines   1-12   days of a common year before month 1..12 (0, 31, 59, ... 334)
//   lines  13-26   fourteen body codes (text, unused)
//   lines  27-35   nine further text lines (unused)
//   lines  36-51   Earth       16 element lines
//   lines  52-99   Mercury, Venus, Mars, 16 element lines each
//   lines 100-187  Jupiter: 16 element lines, 72 correction lines (series Y, X)
//   lines 188-254  Saturn:  16 + 51 (series Y, X, Z)
//   lines 255-312  Uranus:  16 + 42
//   lines 313-370  Neptune: 16 + 42
//   lines 371-428  Pluto:   16 + 42
//
// Element lines of one body: mean anomaly (3 lines, degrees), eccentricity (3 lines),
// semi-major axis (1 line, AU), argument of perihelion (3 lines, degrees), longitude
// of the ascending node (3 lines, degrees), inclination (3 lines, degrees). A group of
// three lines a0, a1, a2 is a polynomial a0 + a1 T + a2 T^2 in Julian centuries T
// from 1900 January 0.5.
//
// A correction series: a polynomial (3 lines, AU) and n terms of three lines A (AU),
// B (degrees per century), C (degrees), worth A cos(B T + C). The term counts are
// fixed here, not read: Jupiter 11, 11 and no third series; Saturn 5, 5, 4; Uranus,
// Neptune and Pluto 4, 4, 3.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/orbital_elements_table.h"
#include "engine/engine_result.h"

namespace zephon {

inline constexpr std::string_view kElementFileName = "dati.sys";
inline constexpr int kElementFileLines = 428;

// Terms per correction series of a body; an empty list for a body without series.
std::vector<int> CorrectionTermCounts(ElementBody body);

// Why a text is not a table: the first line that is not there, or else the first line
// whose value the day count cannot use.
struct ElementFileFault {
  int line = 0;
  bool missing = false;
};

// Parses the text of the file. Nothing, with `fault` set, for a file that ends before
// line 428 or whose values cannot be used: a number that is not finite, month days that
// do not rise from 0, a semi-major axis not above 0, an eccentricity a0 outside 0 to
// below 1.
std::optional<OrbitalElementsTable> ParseElementFile(std::string_view contents, ElementFileFault* fault = nullptr);

// The file's text for a table (CR LF line ends, numbers with 15 significant digits,
// which read back fast and within a part in 10^15).
// The correction series of each body must have the counts of CorrectionTermCounts.
std::string FormatElementFile(const OrbitalElementsTable& table);

// Reads "dati.sys" whole and gives its table, parsing the text again only when it
// differs from the text `memo` holds. A missing or short file gives the message for
// the operator instead. The table lives in `memo` until the next read.
using ElementTableResult = EngineResult<const OrbitalElementsTable*>;
ElementTableResult ReadElementFile(ElementFileMemo& memo);

}  // namespace zephon
