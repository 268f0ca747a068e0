// The labels of the world map and the end of its plot: each rising or setting curve
// named where it meets the right edge, the left edge and the top edge, each MC or IC line
// below the bottom edge. A label is the body's letter and the line's letter.
//
// Labels that would print over one another are moved apart in one sweep over the pairs:
// right-edge labels a column of 120 units further left, left-edge ones further right,
// bottom labels 4 degrees further east; the top labels stand side by side above the map
// in the order of their crossings, each with a leader line down to its crossing.
#pragma once

#include <array>
#include <string_view>

#include "plotter/map_run.h"

namespace zephon {

// The letters of the map's own: bodies 1 to 10 (Sun, Mercury, Venus, Mars, Jupiter,
// Saturn, Uranus, Neptune, Pluto, Moon), then the lines.
inline constexpr std::array<std::string_view, 11> kMapBodyLetters{"", "S", "M", "V", "R", "G", "T", "U", "N", "P", "L"};
inline constexpr std::array<std::string_view, 3> kAxisLineLabels{"", "M", "F"};     // MC, IC line
inline constexpr std::array<std::string_view, 3> kHorizonLineLabels{"", "A", "D"};  // rising, setting

// Writes every label from `tables`, then the closing "PU;".
void WriteMapLabels(HpglText& plot, const MapLabelTables& tables);

}  // namespace zephon
