// The frame shared by both one-chart wheel styles: the window prepared and laid out,
// the scale, the palette, the job record read, the header lines, and what the styles
// draw from.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/system_state.h"
#include "platform/drawing.h"
#include "wheel/body_placement.h"
#include "wheel/wheel_geometry.h"

namespace zephon {

class Form3;

struct SingleWheelChart {
  WheelFrame frame;
  double scaledHeight = 0;  // the drawing area's height in drawing units
  bool timeUnknown = false;
  // Whole degree of the cusp of house 1 to 12, in [0, 360); index 0 unused.
  std::array<int, 13> cuspsByHouse{};
  SlotLongitudes pointLongitudes{};          // by glyph slot, in [0, 360)
  std::array<bool, kWheelBodies + 1> retrograde{};  // by glyph slot
  // The thirteen chart points in aspect order, in [0, 360); index 0 unused.
  std::array<double, 14> aspectPoints{};
};

// Steps shared by both styles, in order: glyph tables, window cleared and tiled,
// controls laid out, scale, palette, record read, header lines.
SingleWheelChart PrepareSingleWheel(SystemState& state, Form3& window);

// The cusp whole degrees, body longitudes and motions, and aspect points of the
// computed chart (no window involved).
SingleWheelChart ChartForWheel(const ChartState& chart, bool time_unknown);

// Tiles the window's Image1 picture over its whole drawing area; leaves the scale in
// twips.
void TileWheelBackground(Form3& window);

// Draws `glyph` with its pen start at `where`, after the pen colour string `colour`.
void DrawGlyphAt(SystemState& state, platform::DrawingSurface& surface, std::string_view colour,
                 const WheelPoint& where, std::string_view glyph);

// An angle within its sign in degrees.minutes as every wheel writes it, on the window
// and on paper: at least two integer digits and two decimals, with the system's decimal
// separator ("26.40" for 26 degrees 40 minutes, never "26.4").
std::string AngleText(double angle_deg_min);

// The degree label of the cusp of `house` (whole degree `cusp_deg`) in the house-band
// styles: the Ascendant's or the Midheaven's AngleText on the four angles, else the
// cusp's whole degrees within its sign as a number text (" 26").
std::string CuspLabelText(const ChartState& chart, int house, int cusp_deg);

// Text with its top left corner at (x, y) in the surface's font at `size_pt`.
void PrintAt(platform::DrawingSurface& surface, double x, double y, double size_pt, std::string_view text);

// Text centred on `centre`, measured in the surface's font at `size_pt`.
void PrintCentredAt(platform::DrawingSurface& surface, const WheelPoint& centre, double size_pt, std::string_view text);

struct ZodiacBandRadii {
  double boundaryInner;  // sign boundaries run from here to `outer`
  double tickInner;      // 5-degree ticks run from here to `outer`
  double outer;
  double glyph;          // pen start of the sign glyphs
};

// Sign boundaries, 5-degree ticks (palette entry 1) and the twelve sign glyphs in pen
// colour 1 at the middle of each sign.
void DrawZodiacBand(SystemState& state, platform::DrawingSurface& surface, const WheelFrame& frame,
                    const ZodiacBandRadii& radii);

// The cusps' ticks outside a ring, with the four angles labelled and drawn as two
// parallel lines 4 units apart (side by side for the Midheaven and Imum Coeli, one
// above the other for the Ascendant and Descendant).
struct AngleLabel {
  const char* text;
  double dx, dy;  // the label's top left corner relative to the tick's outer end
};
struct CuspTickStyle {
  double inner;
  double outer;             // ordinary cusps
  double outerAscendant;    // houses 1 and 7
  double outerMidheaven;    // houses 4 and 10
  double labelSize_pt;
  AngleLabel ascendant, imumCoeli, descendant, midheaven;  // houses 1, 4, 7, 10
};
// Labels are printed in the surface's ForeColor; `after_label`, when set, runs after
// each cusp's label (the plain style's readouts).
void DrawCuspTicks(platform::DrawingSurface& surface, const WheelFrame& frame, const std::array<int, 13>& cuspsByHouse,
                   const CuspTickStyle& style, std::uint32_t line_colour, const std::function<void(int house)>& after_label);

}  // namespace zephon
