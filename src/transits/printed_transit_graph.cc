/*
 * Prints one composed transit page: PrintTransitGraph gets the rows from ComposeTransitPage,
 * prepares the printer, and then draws the header and the rows through one PageScale, which ties
 * day numbers to millimetres. The printer's font and scale mode are shared state, so the order of
 * set-up, header and rows matters. A failure during drawing abandons the page and is told to the
 * operator.
 */
#include "transits/printed_transit_graph.h"

#include <exception>

#include "common/number_text.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "transits/transit_page.h"
#include "transits/transit_page_drawing.h"
#include "wheel/print/chart_page.h"

namespace zephon {
namespace {

constexpr int kPageLineWidth_px = 2;
constexpr double kScaleLeft_mm = 80;
constexpr double kScaleWidthShare = 0.65;
constexpr double kCaptionLeft_mm = 14;
constexpr double kFirstRowTop_mm = 60;
constexpr double kRowPitch_mm = 7;
constexpr double kMonthTickHalfWidth_mm = 2;
// The scale's line in colour value 1: all but black, as the page has always drawn it.
constexpr platform::Color kScaleLineColour = 1;

const platform::Font kPageFont{"Times New Roman", 8};
const platform::Font kTitleFont{"Times New Roman", 30};
const platform::Font kTextFont{"Courier New", 9};

struct PageScale {
  double width;  // W
  int days;      // D
  // The product is formed in floating point before the division, so no day is rounded. With a
  // width of 182 and 28 days a day takes 6.5 mm, and day 14 stands at 80 + 91 = 171. days must not
  // be 0.
  double X(int day_index) const { return kScaleLeft_mm + day_index * width / days; }
};

// The width is measured in the current font, so the font must be set before the call.
void PrintCentred(platform::Printer& printer, double centre_x, double y, const std::string& text) {
  PrintTextAt(printer, centre_x - printer.TextWidth(text) / 2, y, text);
}

// A number as the page writes it: after a blank, and followed by one; placed by the
// width of the number alone.
void PrintScaleNumber(platform::Printer& printer, double x, double y, int number) {
  const std::string text = NumberText(number);
  PrintTextAt(printer, x - printer.TextWidth(text) / 2, y, text + " ");
}

void PrintHeader(platform::Printer& printer, const TransitPage& page, const PageScale& scale) {
  const double sw = printer.ScaleWidth(), sh = printer.ScaleHeight(), m = sh / 25;
  DrawPageFrame(printer, m);
  printer.Line(m, 40, sw - m, 40);
  printer.SetFont(kTitleFont);
  PrintCentred(printer, sw / 2, 15, "KALVIX TRANSITI");
  printer.SetFont(kTextFont);
  PrintTextAt(printer, kCaptionLeft_mm, 45, "Pianeta di            Pianeta di");
  // No height is given for the second line: it goes where the first one left the vertical
  // position. The blanks align the two columns because the font has a fixed pitch.
  printer.SetCurrentX(kCaptionLeft_mm);
  printer.Print("Transito                 Nascita");
  PrintCentred(printer, sw / 2, 35, page.subjectLine);
  if (!page.monthView) {
    PrintCentred(printer, 90 + scale.width / 2, 44, "M  E  S  I");
    // The month numbers stand in equal twelfths of the width, whereas the marks in the rows follow
    // the month ends of monthTable.
    for (int n = 1; n <= 12; ++n) PrintScaleNumber(printer, 87 + (n - 1) * scale.width / 12, 54, n);
    return;
  }
  PrintCentred(printer, 90 + scale.width / 2, 44, "G I O R N I");
  // Day numbers are split over two heights: the units at 54 for each day, the tens at 50 for 10,
  // 20 and 30 alone. Day 20 thus shows a 2 above a 0, day 23 just a 3.
  for (int j = 0; j <= scale.days; ++j) {
    const double x = kScaleLeft_mm - 1 + j * scale.width / scale.days;
    PrintScaleNumber(printer, x, 54, j % 10);
    if (j == 10 || j == 20 || j == 30) PrintScaleNumber(printer, x, 50, j / 10);
  }
}

void PrintRow(platform::Printer& printer, int k, const TransitPageRow& row, const TransitPage& page,
              const PageScale& scale) {
  const double y = kFirstRowTop_mm + kRowPitch_mm * k;
  const std::string caption = TransitRowCaption(row.row);
  PrintTextAt(printer, kCaptionLeft_mm, y, caption);
  // The row's height comes from the current font, which is the one PrintHeader set last; the
  // header must therefore be printed before the rows.
  const double h = printer.TextHeight(caption), mid = y + h / 2;
  if (!page.monthView) {
    printer.Line(kScaleLeft_mm, mid, kScaleLeft_mm + scale.width, mid, kScaleLineColour);
    for (int month_end : page.monthTable) printer.Line(scale.X(month_end), y, scale.X(month_end), y + h);
  } else {
    // In the month view the line and the day marks run one day past the period: 28 days give 30
    // marks, from day 0 to day 29.
    printer.Line(kScaleLeft_mm, mid, scale.X(scale.days + 1), mid);
    for (int d = 0; d <= scale.days + 1; ++d) printer.Line(scale.X(d), y, scale.X(d), y + h);
  }
  // Ticks are drawn last so that they lie over the line and its marks.
  for (const TransitTick& tick : row.ticks) {
    const double x = scale.X(tick.dayIndex);
    const platform::Color colour = tick.retrograde ? kRetrogradeTickColour : kDirectTickColour;
    if (page.monthView) {
      // The box is 4 mm wide and centred on its day. On a 182 mm scale a day of a 31-day month
      // takes about 5.9 mm, so neighbouring boxes stay apart; in the year view a day has about 0.5
      // mm, room for a line only.
      printer.Box(x - kMonthTickHalfWidth_mm, y, x + kMonthTickHalfWidth_mm, y + h, colour, true);
    } else {
      printer.Line(x, y, x, y + h, colour);
    }
  }
}

}  // namespace

void PrintTransitGraph(SystemState& state) {
  const TransitPage page = ComposeTransitPage(state);
  if (!page.message.empty()) {
    platform::MsgBox(page.message);
    return;
  }
  platform::Printer* printer = SelectChartPrinter(state.files);
  if (!printer) return;
  try {
    // A document still open is finished first, so that this page does not land in it.
    if (printer->DocumentOpen()) printer->EndDoc();
    printer->SetOrientation(platform::Orientation::Landscape);
    printer->SetScaleMode(platform::ScaleMode::Millimeters);
    printer->SetDrawWidth(kPageLineWidth_px);
    printer->SetFont(kPageFont);
    printer->SetColorMode(platform::PrinterColorMode::Colour);
    // Taken after the orientation and the scale mode are set, since ScaleWidth depends on both.
    const PageScale scale{printer->ScaleWidth() * kScaleWidthShare, page.period.dayCount};
    PrintHeader(*printer, page, scale);
    for (std::size_t k = 0; k < page.rows.size(); ++k) PrintRow(*printer, static_cast<int>(k), page.rows[k], page, scale);
    EndChartPage(*printer);
  } catch (const std::exception& error) {
    AbandonChartPage(*printer);
    platform::MsgBox(std::string("Errore durante la stampa: ") + error.what(), platform::MessageButtons::Ok,
                     platform::MessageIcon::Exclamation);
  }
}

}  // namespace zephon
