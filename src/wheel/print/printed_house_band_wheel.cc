// The house-band style on paper, one chart or a pair (see printed_wheels.h).
#include <string>

#include "common/number_text.h"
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

using namespace house_band_radii;
// This size is set again before each cusp label of the one-chart page and is also the size
// DrawCuspTicks gives that page's angle labels.
constexpr double kSingleCuspLabelSize_pt = 10;

// The second value divides the page height to give the margin: a page 500 units high gets a margin
// of 12.5 here and 20 on the pair's page. The pair names no set-up font because BeginPairWheel
// sets the pair's 8-point font itself on both calls.
const PageVariant kSinglePage{2.4, 40, platform::Font{"Times new roman", 10, false}};
const PageVariant kPairPage{3.5, 25, std::nullopt};

// What differs between the one-chart page and the pair.
struct HouseBandLabels {
  double cuspLabelRadius;
  // The flag also decides whether DrawPrintedHouses sets the font size before each cusp label.
  bool nudgeAngles;  // the fourth cusp's label 2 lower, the seventh's 3 to the right
  CuspTickStyle cuspTicks;
};

// The two numbers after each angle's text shift it from the outer end of that angle's tick. y
// grows downwards, so a negative second number raises the label.
constexpr HouseBandLabels kSingleLabels{
    165, true,
    {kZodiacOuter, kCuspTickOuter, kAngleTickOuter, kAngleTickOuter, kSingleCuspLabelSize_pt,
     {"AS", -27, 0}, {"F C", -5, 10}, {"DS", 12, 0}, {"M C", -5, -20}}};
constexpr HouseBandLabels kPairLabels{
    170, false, {kZodiacOuter, kCuspTickOuter, kAngleTickOuter, kAngleTickOuter, 8, {"AS", -30, 0}, {"FC", -5, 18}, {"DS", 23, 0}, {"MC", -7, -28}}};

// House circle, cusp lines, house numbers and cusp degrees, in the header's colour. A
// cusp's label is placed by the text of its whole-degree longitude and shows the
// degrees within the sign (the angles' degrees and minutes as the window writes them).
void DrawPrintedHouses(SystemState& state, const PrintedWheel& wheel, const HouseBandLabels& labels) {
  platform::Printer& printer = *wheel.printer;
  const SingleWheelChart& chart = wheel.chart;
  const ColourTable& palette = state.wheel.colourTable;
  printer.Circle(chart.frame.centreX, chart.frame.centreY, kHouseCircle, palette[1]);
  // Houses count from 1, and entry 0 of the cusp array is not read.
  for (int house = 1; house <= 12; ++house) {
    const int cusp = chart.cuspsByHouse[house];
    const WheelPoint inner = PointOnWheel(chart.frame, kHouseCircle, cusp);
    const WheelPoint outer = PointOnWheel(chart.frame, kBodyCircle, cusp);
    printer.Line(inner.x, inner.y, outer.x, outer.y, palette[1]);
    const std::string number = NumberText(house);
    const WheelPoint middle = PointOnWheel(chart.frame, kHouseNumbers, HouseMiddle(chart.cuspsByHouse, house));
    // Printing starts at the text's upper left corner, so half its width and height are taken off
    // to centre the number on the point.
    PrintTextAt(printer, middle.x - printer.TextWidth(number) / 2, middle.y - printer.TextHeight(number) / 2, number);

    // This string is only measured, never printed. A second cusp at 275 is placed by the size of
    // the text for 275, while the label printed there shows 5, its degrees within the sign.
    const std::string longitude = NumberText(cusp);
    const WheelPoint at = PointOnWheel(chart.frame, labels.cuspLabelRadius, cusp);
    double x = at.x - printer.TextWidth(longitude) / 2, y = at.y - printer.TextHeight(longitude) / 2;
    if (labels.nudgeAngles && house == 7) x += 3;
    if (labels.nudgeAngles && house == 4) y += 2;
    // The pair sets no size here and prints its labels in the font already in force.
    if (labels.nudgeAngles) printer.SetFontSize(kSingleCuspLabelSize_pt);
    PrintTextAt(printer, x, y, CuspLabelText(state.chart, house, cusp));
  }
}

void DrawHouseBandOnPage(SystemState& state, const PrintedWheel& wheel, const HouseBandLabels& labels) {
  platform::Printer& printer = *wheel.printer;
  const SingleWheelChart& chart = wheel.chart;
  const ColourTable& palette = state.wheel.colourTable;
  for (double radius : {kZodiacOuter, kZodiacInner, kBodyCircle})
    printer.Circle(chart.frame.centreX, chart.frame.centreY, radius, palette[1]);
  // The houses come before the zodiac band because their text takes the colour the header left,
  // and the band issues pen colours of its own. With an unknown birth time there are no cusps to
  // show, so both this step and the cusp ticks are left out.
  if (!chart.timeUnknown) DrawPrintedHouses(state, wheel, labels);
  DrawZodiacBand(state, printer, chart.frame, {kZodiacInner, kTickInner, kZodiacOuter, kSignGlyphs});
  if (!chart.timeUnknown) {
    // DrawCuspTicks chooses a colour for its lines but none for its labels, so the pen colour has
    // to be given before the call. The empty last argument means no callback after a label.
    PrintGlyph(state, printer, SpacedColour(1));
    DrawCuspTicks(printer, chart.frame, chart.cuspsByHouse, labels.cuspTicks, palette[0], {});
  }
  DrawFannedBodies(state, printer, chart, wheel.directColour);
  // The lines end on the body circle, the same circle from which the bodies' pointers start
  // outwards.
  DrawAspectLines(printer, chart.frame, kBodyCircle,
                  FindAspectLines(chart.aspectPoints, state.preferences.aspectOrbs, chart.timeUnknown), palette,
                  kPrintedDot);
}

}  // namespace

bool PrintHouseBandWheel(SystemState& state) {
  const PrintedWheel wheel = BeginSingleWheel(state, kSinglePage, state.job.dispatchIndex);
  if (!wheel.printer) return false;
  PrintChartHeader(state, *wheel.printer, wheel.record, wheel.margin);
  DrawHouseBandOnPage(state, wheel, kSingleLabels);
  EndChartPage(*wheel.printer);
  return true;
}

bool PrintDoubleHouseBandWheel(SystemState& state, int pairSide, const ViewerTitles& viewerTitles) {
  const PrintedWheel wheel = BeginPairWheel(state, kPairPage, pairSide);
  // Leaving here keeps the viewer's titles unchanged for a side that has no page to go on.
  if (!wheel.printer) return false;
  PrintPairHeader(state, wheel, kLongRemarks);
  // An empty function is allowed and skipped, since calling an empty std::function throws.
  if (viewerTitles)
    viewerTitles(SubjectName(wheel.record), ChartHeaderLine2(wheel.record));
  DrawHouseBandOnPage(state, wheel, kPairLabels);
  // Only the right-hand side ends the page. Ending it after side 1 would leave the second call
  // without an open document, and BeginPairWheel would then refuse it.
  if (pairSide == 2) EndChartPage(*wheel.printer);
  return true;
}

}  // namespace zephon
