/*
 * Prints a report as one document: a framed title page, then the body pages. PrintReport picks the
 * printer, composes the title, draws the page and passes a PrinterPageWriter to PrintReportBody,
 * which decides where pages, lines and footers fall. Font, line width and current position belong
 * to the printer and carry over from step to step, so the order of the calls matters. An exception
 * during printing closes the document and is shown to the operator.
 */
#include "shell/printed_report.h"

#include <exception>

#include "common/printer_choice.h"
#include "common/text_case.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "shell/report_body.h"
#include "shell/title_page.h"

namespace zephon {
namespace {

constexpr double kFrameMargin_tw = 300;
constexpr double kFrameInset_tw = 500;
constexpr double kFrameFarMargin_tw = 1100;
constexpr int kFrameWidth_px = 4;
constexpr double kFooterHeightFraction = 0.9;
constexpr std::string_view kPrintFailedMessage = "Errore durante la stampa: ";

const platform::Font kTitleFont{"Arial", 20, false, false, false};
const platform::Font kReportFont{"Courier New", 10, false, false, false};

// Where a line is centred: half the printable width less half the text's width.
double CentredLeft(const platform::Printer& printer, std::string_view text) {
  return printer.AreaWidthTwips() / 2 - printer.TextWidth(text) / 2;
}

// Two boxes, the inner one 500 twips inside the outer, are joined at the corners by slanting
// lines. The line width goes back to 1 and the title font is left set, which PrintTitleLines needs
// for measuring and printing.
void DrawTitleFrame(platform::Printer& printer) {
  const double x0 = kFrameMargin_tw, y0 = kFrameMargin_tw;
  const double x1 = printer.Width() - kFrameFarMargin_tw, y1 = printer.Height() - kFrameFarMargin_tw;
  const double d = kFrameInset_tw;
  printer.SetDrawWidth(kFrameWidth_px);
  printer.Box(x0, y0, x1, y1);
  printer.Box(x0 + d, y0 + d, x1 - d, y1 - d);
  printer.Line(x0, y0, x0 + d, y0 + d);
  printer.Line(x0, y1, x0 + d, y1 - d);
  printer.Line(x1, y0, x1 - d, y0 + d);
  printer.Line(x1, y1, x1 - d, y1 - d);
  printer.SetDrawWidth(1);
  printer.SetFont(kTitleFont);
}

void PrintTitleLines(platform::Printer& printer, const TitlePage& page) {
  int n = page.linesBefore;
  for (const std::string& line : page.lines) {
    // Blanks are trimmed before measuring, as padding would shift the centred text.
    const std::string text = TrimBlanks(line);
    ++n;
    // Heights are fractions of the page: with 3 lines before and a divisor of 20, the first line
    // stands at 4/20 of the height.
    printer.SetCurrentY(printer.Height() * n / page.divisor);
    printer.SetCurrentX(CentredLeft(printer, text));
    printer.Print(text);
  }
}

// Body pages on the printer, from its printable area's left edge.
class PrinterPageWriter : public ReportPageWriter {
 public:
  explicit PrinterPageWriter(platform::Printer& printer) : printer_(printer) {}
  void NewPage() override {
    printer_.NewPage();
    printer_.SetCurrentX(0);
    printer_.SetCurrentY(0);
  }
  void SetBold(bool bold) override { printer_.SetFontBold(bold); }
  void UseReportFont() override { printer_.SetFont(kReportFont); }
  void PrintLine(std::string_view text) override {
    // Only the horizontal position is set; the vertical one runs on from the previous output,
    // starting at 0 after NewPage.
    printer_.SetCurrentX(0);
    printer_.Print(text);
  }
  void PrintFooter(std::string_view text) override {
    // The footer has a fixed height, nine tenths down the page, wherever the last line ended. It
    // moves the current position, so further lines belong after a NewPage.
    printer_.SetCurrentY(kFooterHeightFraction * printer_.Height());
    printer_.SetCurrentX(CentredLeft(printer_, text));
    printer_.Print(text);
  }

 private:
  platform::Printer& printer_;
};

// Ends what a failed printout left open, ignoring a second failure of the printer.
void AbandonDocument(platform::Printer& printer) {
  try {
    if (printer.DocumentOpen()) printer.EndDoc();
  } catch (const std::exception&) {
  }
}

}  // namespace

platform::Printer* ChooseTextPrinter(platform::FileChannels& files) {
  platform::Printer* printer = SelectStoredPrinter(files, kTextPrinterRecord);
  // A document still open is ended first, so that the new report does not continue it.
  if (printer && printer->DocumentOpen()) printer->EndDoc();
  return printer;
}

void PrintReport(SystemState& state, const ReportLines& lines, int title_record) {
  platform::Printer* printer = ChooseTextPrinter(state.files);
  if (!printer) return;
  // The title records are read before anything is drawn and outside the try block, so an exception
  // from here reaches the caller.
  const TitlePage title = ComposeTitlePage(state.job, title_record, [&state](int number) {
    return ReadTitleRecord(state.files, number);
  });
  try {
    DrawTitleFrame(*printer);
    PrintTitleLines(*printer, title);
    PrinterPageWriter writer(*printer);
    PrintReportBody(lines, state.job.programCode, writer);
    printer->EndDoc();
    platform::TellWhereThePrintoutWent(*printer);
  } catch (const std::exception& error) {
    // The document is closed before the message box waits for the operator.
    AbandonDocument(*printer);
    platform::MsgBox(std::string(kPrintFailedMessage) + error.what(), platform::MessageButtons::Ok,
                     platform::MessageIcon::Exclamation);
  }
}

}  // namespace zephon
