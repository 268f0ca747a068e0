// The plain style of the one-chart wheel (see single_wheel.h).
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

using namespace plain_radii;

// A fixed position in drawing units, while the readouts' heights are fractions of the scaled
// height and so follow the window's shape.
constexpr double kReadoutLeft = 544;
constexpr double kReadoutSize_pt = 10;

constexpr CuspTickStyle kCuspTicks{kOuterRing, 123, 125, 123, 14,
                                   {"AS", -16, 0}, {"F C", -13, 0}, {"DS", 1, 0}, {"M C", -15, -12}};

// Called only with a known birth time, as the Ascendant, Midheaven and cusps all depend on it. The
// colour is set first so that it holds for both the labels and the readouts.
void DrawCuspsAndReadouts(SystemState& state, Form3& window, const SingleWheelChart& wheel) {
  // The labels and readouts take pen colour 1.
  DrawGlyph(window, state.wheel.pen, state.wheel.colourTable, "c 1");
  // Prints for houses 1 and 10 only; with a scaled height of 600 the two lines stand at y = 15 and
  // y = 30.
  const auto readout = [&](int house) {
    if (house == 1)
      PrintAt(window, kReadoutLeft, 0.025 * wheel.scaledHeight, kReadoutSize_pt,
              "ASC : " + AngleText(state.chart.ascInSign));
    if (house == 10)
      PrintAt(window, kReadoutLeft, 0.05 * wheel.scaledHeight, kReadoutSize_pt,
              "MC :  " + AngleText(state.chart.mcInSign));
  };
  DrawCuspTicks(window, wheel.frame, wheel.cuspsByHouse, kCuspTicks, state.wheel.colourTable[0], readout);
}

}  // namespace

// Draws rings, zodiac band, cusps with readouts, bodies and aspect lines from one prepared chart.
// An unknown birth time drops the cusps and readouts, and is also passed on to the aspect search.
void DrawPlainWheel(SystemState& state, Form3& window) {
  const SingleWheelChart wheel = PrepareSingleWheel(state, window);
  const ColourTable& palette = state.wheel.colourTable;
  window.Circle(wheel.frame.centreX, wheel.frame.centreY, kOuterRing, palette[1]);
  window.Circle(wheel.frame.centreX, wheel.frame.centreY, kInnerRing, palette[1]);
  DrawZodiacBand(state, window, wheel.frame, {kInnerRing, kTickInner, kOuterRing, kSignGlyphs});
  if (!wheel.timeUnknown) DrawCuspsAndReadouts(state, window, wheel);
  DrawStackedBodies(state, window, wheel, "c4");
  // Uses the inner ring's radius, so the aspect lines stay clear of the zodiac band, which lies
  // between the inner and outer rings.
  DrawAspectLines(window, wheel.frame, kInnerRing,
                  FindAspectLines(wheel.aspectPoints, state.preferences.aspectOrbs, wheel.timeUnknown), palette);
}

}  // namespace zephon
