// The plain style on paper, one chart or a pair (see printed_wheels.h).
#include <string>

#include "wheel/aspect_lines.h"
#include "wheel/dash_dot_line.h"
#include "wheel/print/chart_page.h"
#include "wheel/print/printed_wheel_page.h"
#include "wheel/print/printed_wheels.h"
#include "wheel/wheel_bodies.h"
#include "wheel/wheel_frame.h"
#include "wheel/wheel_radii.h"

namespace zephon {

namespace {

using namespace plain_radii;

// The margin is the page height divided by the second value, so a height of 500 gives 12.5 here
// and 20 for the pair.
const PageVariant kSinglePage{2.4, 40, platform::Font{"Times New Roman", 10, false}};
const PageVariant kPairPage{3.0, 25, std::nullopt};

// Cusp ticks out to 123 with the angles doubled and labelled; the one-chart page
// writes the labels at 14 point, the pair in its 8-point font.
constexpr CuspTickStyle kSingleCusps{kOuterRing, kCuspTickOuter, kCuspTickOuter, kCuspTickOuter, 14,
                                     {"AS", -15, 0}, {"F C", -12, 0}, {"DS", 1, 0}, {"M C", -12, -12}};
// The offsets count from the outer end of the angle's tick, with y growing downwards: "MC" starts
// 5 units left of it and 12 above, "DS" 1 unit to its right.
constexpr CuspTickStyle kPairCusps{kOuterRing, kCuspTickOuter, kCuspTickOuter, kCuspTickOuter, 8,
                                   {"AS", -15, 0}, {"FC", -5, 0}, {"DS", 1, 0}, {"MC", -5, -12}};

// Serves both pages; they differ only in the colour number of the angle labels (2 for one chart, 1
// for a pair) and in the cusp style. The printer in `wheel` must not be null, which both callers
// check first.
void DrawPlainWheelOnPage(SystemState& state, const PrintedWheel& wheel, int label_colour,
                          const CuspTickStyle& cusps) {
  platform::Printer& printer = *wheel.printer;
  const SingleWheelChart& chart = wheel.chart;
  const ColourTable& palette = state.wheel.colourTable;
  printer.Circle(chart.frame.centreX, chart.frame.centreY, kOuterRing, palette[1]);
  printer.Circle(chart.frame.centreX, chart.frame.centreY, kInnerRing, palette[1]);
  DrawZodiacBand(state, printer, chart.frame, {kInnerRing, kTickInner, kOuterRing, kSignGlyphs});
  if (!chart.timeUnknown) {
    // This has to follow the zodiac band, which leaves the pen in the colour of its sign glyphs,
    // and come before the ticks, whose labels are printed without choosing a colour.
    PrintGlyph(state, printer, SpacedColour(label_colour));
    DrawCuspTicks(printer, chart.frame, chart.cuspsByHouse, cusps, palette[0], {});
  }
  DrawStackedBodies(state, printer, chart, wheel.directColour);
  // The aspect lines stay inside the inner ring, clear of the zodiac band and of the bodies
  // stacked outside it. The unknown-time flag is passed on so that the search for aspects can take
  // it into account.
  DrawAspectLines(printer, chart.frame, kInnerRing,
                  FindAspectLines(chart.aspectPoints, state.preferences.aspectOrbs, chart.timeUnknown), palette,
                  kPrintedDot);
}

}  // namespace

bool PrintPlainWheel(SystemState& state) {
  const PrintedWheel wheel = BeginSingleWheel(state, kSinglePage, state.job.currentRecord);
  // A null printer means that the remaining fields of `wheel` were not filled in.
  if (!wheel.printer) return false;
  PrintChartHeader(state, *wheel.printer, wheel.record, wheel.margin);
  DrawPlainWheelOnPage(state, wheel, 2, kSingleCusps);
  EndChartPage(*wheel.printer);
  return true;
}

bool PrintDoublePlainWheel(SystemState& state, int pairSide) {
  const PrintedWheel wheel = BeginPairWheel(state, kPairPage, pairSide);
  if (!wheel.printer) return false;
  PrintPairHeader(state, wheel, kShortRemarks);
  DrawPlainWheelOnPage(state, wheel, 1, kPairCusps);
  // After side 1 the document stays open, because the second call looks for it on the current
  // printer.
  if (pairSide == 2) EndChartPage(*wheel.printer);
  return true;
}

}  // namespace zephon
