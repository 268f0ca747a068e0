// The house-band style of the one-chart wheel (see single_wheel.h).
#include <string>

#include "common/number_text.h"
#include "wheel/aspect_lines.h"
#include "wheel/chart_window.h"
#include "wheel/glyph_pen.h"
#include "wheel/single_wheel.h"
#include "wheel/wheel_bodies.h"
#include "wheel/wheel_frame.h"
#include "wheel/wheel_radii.h"

namespace zephon {

namespace {

using namespace house_band_radii;

constexpr double kCuspLabels = 180;
constexpr double kTextSize_pt = 10;

constexpr CuspTickStyle kCuspTicks{kZodiacOuter, 157, 160, 160, kTextSize_pt,
                                   {"AS", -14, -3}, {"FC", -5, 0}, {"DS", 2, 0}, {"MC", -8, -10}};

// Needs a known birth time, which the caller checks. Each cusp line runs from the house circle out
// to the body circle, and the house number goes on a smaller scale of its own: radius
// kHouseNumbers, at the angle HouseMiddle derives from the cusp table.
void DrawHouses(SystemState& state, Form3& window, const SingleWheelChart& wheel) {
  const ColourTable& palette = state.wheel.colourTable;
  window.Circle(wheel.frame.centreX, wheel.frame.centreY, kHouseCircle, palette[1]);
  window.SetFontSize(kTextSize_pt);
  // House numbers and cusp degrees in one fixed colour, whatever was drawn before.
  window.SetForeColor(palette[1]);
  // Houses count from 1, so cuspsByHouse is indexed directly by house number and its entry 0 is
  // not read here.
  for (int house = 1; house <= 12; ++house) {
    const int cusp = wheel.cuspsByHouse[house];
    const WheelPoint inner = PointOnWheel(wheel.frame, kHouseCircle, cusp);
    const WheelPoint outer = PointOnWheel(wheel.frame, kBodyCircle, cusp);
    window.Line(inner.x, inner.y, outer.x, outer.y, palette[1]);
    PrintCentredAt(window, PointOnWheel(wheel.frame, kHouseNumbers, HouseMiddle(wheel.cuspsByHouse, house)), kTextSize_pt,
                   NumberText(house));
    PrintCentredAt(window, PointOnWheel(wheel.frame, kCuspLabels, cusp), kTextSize_pt,
                   CuspLabelText(state.chart, house, cusp));
  }
}

}  // namespace

// Prepares the chart, then draws rings, houses, zodiac band, cusp ticks, bodies and aspect lines
// in that order. Houses and ticks depend on the birth time and are left out when it is unknown;
// the other steps run either way.
void DrawHouseBandWheel(SystemState& state, Form3& window) {
  const SingleWheelChart wheel = PrepareSingleWheel(state, window);
  const ColourTable& palette = state.wheel.colourTable;
  for (double radius : {kZodiacOuter, kZodiacInner, kBodyCircle})
    window.Circle(wheel.frame.centreX, wheel.frame.centreY, radius, palette[1]);
  if (!wheel.timeUnknown) DrawHouses(state, window, wheel);
  DrawZodiacBand(state, window, wheel.frame, {kZodiacInner, kTickInner, kZodiacOuter, kSignGlyphs});
  if (!wheel.timeUnknown) {
    // The pen skips the blank in "c 1", so this sets both glyphColour and the window's ForeColor
    // to entry 1. It is repeated here because the zodiac band is drawn between the houses and the
    // ticks and may change the colour.
    DrawGlyph(window, state.wheel.pen, palette, "c 1");
    DrawCuspTicks(window, wheel.frame, wheel.cuspsByHouse, kCuspTicks, palette[0], {});
  }
  DrawFannedBodies(state, window, wheel, "c4");
  // The lines are drawn to the body circle, the ring just outside the house band, so that radius
  // has to match the one the cusp lines end on.
  DrawAspectLines(window, wheel.frame, kBodyCircle,
                  FindAspectLines(wheel.aspectPoints, state.preferences.aspectOrbs, wheel.timeUnknown), palette);
}

}  // namespace zephon
