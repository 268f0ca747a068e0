// The general preferences in memory (record 2 of "PREFEREN.INI").
#pragma once

#include <array>
#include <cstddef>

namespace zephon {

inline constexpr double kNotUsed = -1.0;  // shown and typed as "N"

struct Preferences {
  int colourCharts = 1;  // 1 colour, 0 black and white
  // Index 1 to 9: orbs of conjunction, semisextile, semisquare, sextile, square, trine,
  // sesquiquadrate, quincunx, opposition; 10 the house-shift correction; 11 the left
  // print spacing. Index 0 is unused. kNotUsed means "not used".
  std::array<double, 12> aspectOrbs{0, 8, 2, 2, 5, 7, 7, 2, 3, 8, 0, kNotUsed};

  // Degrees added to a body's longitude before its house is found.
  double HouseShift() const { return aspectOrbs[kHouseShiftEntry]; }
  // The left spacing in print, as the preferences window edits it; kNotUsed for none.
  double PrintSpacing() const { return aspectOrbs[kPrintSpacingEntry]; }

  static constexpr std::size_t kHouseShiftEntry = 10;
  static constexpr std::size_t kPrintSpacingEntry = 11;
};

}  // namespace zephon
