// What the chart window and the wheels keep for the whole run: the chart window's view
// state, which the input window, the dispatcher and the chart window share, and the
// glyph pen with its palette and glyph tables, which the screen wheels and the printed
// wheels share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zephon {

// The name and birth line of the house-band pair printed last.
struct PrintedPairTitles {
  std::string name;
  std::string birthLine;
};

struct ChartWindowState {
  int singleWheelStyle = 0;  // the one-chart wheel on show: 0 plain style, 1 house-band style
  int pairWheelStyle = 1;    // 1 plain pair, 2 house-band pair (the two-chart program)
  int redrawRequest = 0;     // 1: the dispatcher computes and draws the chart again
  int placeMode = 0;         // 1 the chart's place, 2 a solar return's, 3 a lunar return's
  // The titles of the next report viewer opened from the chart window, after a printed
  // pair; gone once any viewer has closed, and when the job ends.
  std::optional<PrintedPairTitles> printedPairTitles;
};

// The glyph pen: its position in the drawing units of the surface drawn on (y grows
// downwards) and the colour number of its last colour command, an index into the
// palette. The pen's colour is its own: no pen command touches colourCharts.
struct PenState {
  double penX = 0;
  double penY = 0;
  int glyphColour = 0;
};

// 17 colours (&HBBGGRR) indexed by the pen's colour numbers 0 to 16.
using ColourTable = std::array<std::uint32_t, 17>;

// The pen strings of the twelve signs (1 Aries .. 12 Pisces) and of the eleven glyph
// slots (1 Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto,
// 11 lunar node). Index 0 is unused.
struct GlyphTables {
  std::array<std::string, 13> signStrings;
  std::array<std::string, 12> pointStrings;
};

struct WheelState {
  PenState pen;
  ColourTable colourTable{};
  GlyphTables glyphs;
};

}  // namespace zephon
