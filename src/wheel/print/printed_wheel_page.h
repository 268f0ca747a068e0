// What the four printed wheels share besides the page itself: where a wheel stands on
// the page and how a pair's two calls find their page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/system_state.h"
#include "platform/printer.h"
#include "wheel/wheel_frame.h"
#include "wheel/wheel_header.h"

namespace zephon {

// One wheel on the page, for one call.
struct PrintedWheel {
  platform::Printer* printer = nullptr;  // null: nothing to print on
  std::string record;
  SingleWheelChart chart;
  double margin = 0;       // m
  double headerLeft = 0;   // x of the header lines
  std::string_view directColour = "c4";  // pen colour of the direct bodies' glyphs
};

struct PageVariant {
  double pageScale;
  double marginDivisor;  // m = SH / marginDivisor
  std::optional<platform::Font> setUpFont;
};

// A one-chart wheel: the page set up and framed, the record read, the wheel centred.
PrintedWheel BeginSingleWheel(SystemState& state, const PageVariant& variant, int record_number);

// One call of a pair (see printed_wheels.h): the first sets up and frames the page;
// then the record at currentRecord is read, the 8-point font set, and the chart
// centred at 2/7 or 5/7 of the page width; the second call's header and glyph colour
// are those of the right-hand chart.
PrintedWheel BeginPairWheel(SystemState& state, const PageVariant& variant, int pairSide);

// A pair's two header lines at (headerLeft, 2m) and (headerLeft, SH - 2m) in palette
// colour 4.
void PrintPairHeader(SystemState& state, const PrintedWheel& wheel, const TimeRemarks& remarks);

// The pen colour string "c" with the number text of `colour` ("c 1"), as the cusp
// labels have always been given.
std::string SpacedColour(int colour);

// Draws a colour command or a glyph with the printer's pen.
void PrintGlyph(SystemState& state, platform::Printer& printer, std::string_view glyph);

}  // namespace zephon
