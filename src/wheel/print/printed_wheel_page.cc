/*
 * Prepares a printed wheel up to the point where a style can draw it: glyph strings loaded,
 * printer found, margin and header position worked out, record read and chart centred. The result
 * travels in a PrintedWheel, and callers must test its printer for null before using the other
 * fields. The two calls of a pair share no object of their own; the second finds the page through
 * the current printer's open document. All positions derive from the printer's scale, so the page
 * must be set up before anything is measured.
 */
#include "wheel/print/printed_wheel_page.h"

#include "common/chart_record.h"
#include "common/number_text.h"
#include "wheel/glyph_pen.h"
#include "wheel/glyph_tables.h"
#include "wheel/print/chart_page.h"

namespace zephon {

namespace {

const platform::Font kPairFont{"Times New Roman", 8, false};

// The chart as the wheels draw it, centred at (x, y) of the page.
SingleWheelChart CentredChart(const SystemState& state, double x, double y) {
  // ChartForWheel sets the rotation but no centre, so the centre is filled in here. Whether the
  // time is unknown comes from state.chart, not from the record read for the header.
  SingleWheelChart chart = ChartForWheel(state.chart, state.chart.timeUnknown == 1);
  chart.frame.centreX = x;
  chart.frame.centreY = y;
  return chart;
}

}  // namespace

PrintedWheel BeginSingleWheel(SystemState& state, const PageVariant& variant, int record_number) {
  PrintedWheel wheel;
  LoadGlyphStrings(state.wheel.glyphs);
  wheel.printer = SelectChartPrinter(state.files);
  if (!wheel.printer) return wheel;
  platform::Printer& printer = *wheel.printer;
  SetUpChartPage(state, printer, variant.pageScale, variant.setUpFont);
  // The height is read only after SetUpChartPage, which is given the page scale that these units
  // depend on.
  wheel.margin = printer.ScaleHeight() / variant.marginDivisor;
  wheel.headerLeft = 2 * wheel.margin;
  DrawPageFrame(printer, wheel.margin);
  wheel.record = ReadHeaderRecord(state, record_number);
  wheel.chart = CentredChart(state, printer.ScaleWidth() / 2, printer.ScaleHeight() / 2);
  return wheel;
}

PrintedWheel BeginPairWheel(SystemState& state, const PageVariant& variant, int pairSide) {
  PrintedWheel wheel;
  LoadGlyphStrings(state.wheel.glyphs);
  const bool first = pairSide == 1;
  if (first) {
    wheel.printer = SelectChartPrinter(state.files);
    if (!wheel.printer) return wheel;
    SetUpChartPage(state, *wheel.printer, variant.pageScale, std::nullopt);
  } else {
    // A right-hand chart goes only onto the page that a first call has begun.
    platform::Printer& current = platform::CurrentPrinter();
    // Without an open document the printer stays null and the caller prints nothing, so a
    // right-hand chart never starts a page by itself.
    if (!current.Available() || !current.DocumentOpen()) return wheel;
    wheel.printer = &current;
  }
  platform::Printer& printer = *wheel.printer;
  const double width = printer.ScaleWidth(), height = printer.ScaleHeight();
  wheel.margin = height / variant.marginDivisor;
  if (first) DrawPageFrame(printer, wheel.margin);
  // On a page 700 wide with a margin of 20, the left header starts at x 40 and the right one at
  // 390.
  wheel.headerLeft = first ? 2 * wheel.margin : width / 2 + 2 * wheel.margin;
  wheel.directColour = first ? "c4" : "c5";
  wheel.record = ReadHeaderRecord(state, state.job.currentRecord);
  // Set on both calls, so the right-hand chart does not depend on what happened to the font while
  // the second chart was computed.
  printer.SetFont(kPairFont);
  // A page 700 wide puts the centres at 200 and 500, equally far from the middle.
  wheel.chart = CentredChart(state, width / 7 * (first ? 2 : 5), height / 2);
  return wheel;
}

void PrintPairHeader(SystemState& state, const PrintedWheel& wheel, const TimeRemarks& remarks) {
  platform::Printer& printer = *wheel.printer;
  // The colour stays in force after the two lines, and the house numbers and cusp degrees of the
  // house-band style are printed in it.
  printer.SetForeColor(state.wheel.colourTable[4]);
  PrintTextAt(printer, wheel.headerLeft, 2 * wheel.margin, ChartHeaderLine1(wheel.record, state.chart.returnMoment));
  PrintTextAt(printer, wheel.headerLeft, printer.ScaleHeight() - 2 * wheel.margin,
              BirthLine(wheel.record, remarks.summer, remarks.unknown));
}

std::string SpacedColour(int colour) { return "c" + NumberText(colour); }

void PrintGlyph(SystemState& state, platform::Printer& printer, std::string_view glyph) {
  DrawGlyph(printer, state.wheel.pen, state.wheel.colourTable, glyph);
}

}  // namespace zephon
