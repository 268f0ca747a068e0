// The glyph pen: draws a glyph string (a short text of pen commands) on any drawing
// surface, the chart window or a printer page, from the pen's position.
//
// Commands, letters in either case, blanks between commands and before a count
// skipped; a count is one digit, or two when two digits follow each other:
//   U D L R n    move up, down, left, right by 1.5 n units (y grows downwards)
//   E F G H n    move diagonally (up-right, down-right, down-left, up-left), 1.5 n on
//                both axes
//   B            the next move goes without drawing
//   C n          pen colour n: glyphColour := n, the surface's ForeColor := palette(n)
//   X n          circle of radius 1.5 n about the pen
//   A rsssEEE    arc of radius 1.5 r about the pen from sss to EEE degrees,
//                counter-clockwise as seen, 0 pointing right; seven digits, no blank
// Lines, circles and arcs take the surface's ForeColor. Unknown letters are passed
// over; a missing count reads 0; a string of fewer than two characters draws nothing.
// Colour numbers above 16 and arc angles above 360 are ignored (no stored string holds
// one).
#pragma once

#include <string_view>

#include "common/chart_window_state.h"
#include "platform/drawing.h"

namespace zephon {

// The chart window's palette: the sixteen console colours with entries 1 to 5 replaced
// (dark blue, green, black, red, blue), and 16 black.
ColourTable ScreenPalette();

void DrawGlyph(platform::DrawingSurface& surface, PenState& pen, const ColourTable& palette,
               std::string_view glyph);

}  // namespace zephon
