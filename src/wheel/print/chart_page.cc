/*
 * Prepares a printer for a chart page, draws the frame and header on it, and closes the page. A
 * page runs from SetUpChartPage, which fixes the units that the frame and header measure in, to
 * either EndChartPage or AbandonChartPage; both hand the shared printer back with its text
 * settings. Reading the header record also changes the program code and time flag in the shared
 * state, so it belongs before the steps that consult them.
 */
#include "wheel/print/chart_page.h"

#include <exception>

#include "common/chart_record.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/printer_choice.h"
#include "common/program_table.h"
#include "wheel/wheel_header.h"

namespace zephon {

namespace {

constexpr int kPageLineWidth_px = 4;
constexpr double kFrameCornerRadius = 10;
// Quarter turns as the frame's arcs have always been drawn.
constexpr double kQuarterTurn = 1.5707;
constexpr double kHalfTurn = 3.14159;
constexpr double kThreeQuarterTurn = 4.71238;
constexpr double kFullTurn = 6.28318;

}  // namespace

void FillPrinterPalette(ColourTable& colourTable, int colourCharts) {
  for (int entry = 0; entry <= 15; ++entry) colourTable[static_cast<std::size_t>(entry)] = platform::kBlack;
  // Zero leaves the whole set black; any other value turns on the colours below, and entries not
  // named there stay black.
  if (colourCharts == 0) return;
  colourTable[2] = platform::Rgb(0, 255, 0);
  colourTable[4] = platform::Rgb(255, 0, 0);
  colourTable[1] = platform::Rgb(0, 0, 255);
  colourTable[5] = platform::Rgb(0, 0, 255);
}

platform::Printer* SelectChartPrinter(platform::FileChannels& files) {
  return SelectStoredPrinter(files, kChartPrinterRecord);
}

void SetUpChartPage(SystemState& state, platform::Printer& printer, double pageScale,
                    const std::optional<platform::Font>& font) {
  // Orientation and unit are set before the size is read: the width and height depend on both, and
  // the custom scale below replaces the millimetre scale.
  printer.SetOrientation(platform::Orientation::Landscape);
  printer.SetScaleMode(platform::ScaleMode::Millimeters);
  const double width_mm = printer.ScaleWidth(), height_mm = printer.ScaleHeight();
  // A printable area of 280 by 190 mm with pageScale 2 becomes 560 by 380 units, each half a
  // millimetre.
  printer.Scale(0, 0, width_mm * pageScale, height_mm * pageScale);
  printer.SetDrawWidth(kPageLineWidth_px);
  if (font) printer.SetFont(*font);
  FillPrinterPalette(state.wheel.colourTable, state.preferences.colourCharts);
}

void DrawPageFrame(platform::Printer& printer, double margin) {
  const double m = margin, r = kFrameCornerRadius;
  // The straight sides stop one radius short of each corner, where the arcs take over. With margin
  // 10 and radius 10 the top side starts at x = 20, and the top left arc is centred on (20, 20).
  const double right = printer.ScaleWidth() - m, bottom = printer.ScaleHeight() - m;
  printer.Line(m + r, m, right - r, m);
  printer.Line(m + r, bottom, right - r, bottom);
  printer.Line(m, m + r, m, bottom - r);
  printer.Line(right, m + r, right, bottom - r);
  // Angles run counter-clockwise from the right, so a quarter to a half turn is the top left
  // corner.
  printer.Arc(m + r, m + r, r, kQuarterTurn, kHalfTurn);
  printer.Arc(right - r, m + r, r, 0, kQuarterTurn);
  printer.Arc(right - r, bottom - r, r, kThreeQuarterTurn, kFullTurn);
  printer.Arc(m + r, bottom - r, r, kHalfTurn, kThreeQuarterTurn);
}

namespace {

// The printer is shared with the report printouts, which draw in twips, portrait, with
// thin black lines: a chart page leaves it as it found it.
void RestorePrinterForText(platform::Printer& printer) {
  printer.SetOrientation(platform::Orientation::Portrait);
  printer.SetScaleMode(platform::ScaleMode::Twips);
  printer.SetDrawWidth(1);
  printer.SetForeColor(platform::kBlack);
}

}  // namespace

void EndChartPage(platform::Printer& printer) {
  // The document is ended before the settings change, so that the page itself keeps its landscape
  // layout.
  printer.EndDoc();
  RestorePrinterForText(printer);
  platform::TellWhereThePrintoutWent(printer);
}

void AbandonChartPage(platform::Printer& printer) {
  try {
    // EndDoc is called only for an open document. An exception derived from std::exception is
    // swallowed, so the printer is still restored and the failure that led here is not replaced by
    // a second one.
    if (printer.DocumentOpen()) printer.EndDoc();
  } catch (const std::exception&) {
  }
  RestorePrinterForText(printer);
}

std::string ReadHeaderRecord(SystemState& state, int record_number) {
  const std::string record =
      ReadChartRecord(state.files, record_number).value_or(std::string(kChartRecordLength, ' '));
  // A code that does not convert to an integer becomes kNoProgram.
  state.job.programCode = FixToInt(FieldNumber(record, chart_record::kProgramCode)).value_or(kNoProgram);
  state.chart.timeUnknown = TimeFlagOf(record) == "N" ? 1 : 0;
  return record;
}

// Gives the date as day, month and year joined by commas, such as "5,3,1960" after the birthplace.
std::string PrintedBirthPlaceLine(const std::string& record) {
  namespace f = chart_record;
  return Birthplace(record) + " " + NumberText(FieldNumber(record, f::kDay)) + "," +
         NumberText(FieldNumber(record, f::kMonth)) + "," + NumberText(FieldNumber(record, f::kYear));
}

std::string PrintedBirthTimeLine(const std::string& record) {
  return "alle ore " + BirthTimeText(record) + TimeFlagRemark(record, kShortRemarks);
}

void PrintTextAt(platform::DrawingSurface& surface, double x, double y, const std::string& text) {
  surface.SetCurrentX(x);
  surface.SetCurrentY(y);
  surface.Print(text);
}

void PrintChartHeader(SystemState& state, platform::Printer& printer, const std::string& record, double margin) {
  // With margin 10 and a height of 380 the lines stand at y = 20, 350 and 360, so the last two
  // keep to the foot of the page.
  const double m = margin, height = printer.ScaleHeight();
  // Entry 4 is black unless colour charts are chosen, so the palette must be filled first. The
  // colour stays in force after the header.
  printer.SetForeColor(state.wheel.colourTable[4]);
  PrintTextAt(printer, 2 * m, 2 * m, ChartHeaderLine1(record, state.chart.returnMoment));
  PrintTextAt(printer, 2 * m, height - 3 * m, PrintedBirthPlaceLine(record));
  PrintTextAt(printer, 2 * m, height - 2 * m, PrintedBirthTimeLine(record));
}

}  // namespace zephon
