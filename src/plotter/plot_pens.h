// The pens of a plotted chart wheel: a plotter with up to four pens, or one.
//
//   entry  colour  one pen  drawn with it
//     1    "SP1"   "SP1"    angle labels and axis lines, house cusps, hard aspects
//     2    "SP2"   "SP1"    header texts, planet ticks and glyphs
//     3    "SP3"   "SP1"    soft aspects
//     4    "SP4"   "SP1"    circles, 5-degree ticks, sign glyphs and divisions
#pragma once

#include <array>
#include <string>

namespace zephon {

struct PenTable {
  std::array<std::string, 5> penCommands;  // 1 to 4; 0 unused
  const std::string& Pen(int entry) const { return penCommands[static_cast<std::size_t>(entry)]; }
};

// Four pens when `colourCharts` is 1, else pen 1 for everything.
PenTable MakePenTable(int colourCharts);

}  // namespace zephon
