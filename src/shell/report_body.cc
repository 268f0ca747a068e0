/*
 * Splits the lines of a report into printed pages and sends them to a ReportPageWriter.
 * PrintReportBody makes one BodyPrinter per printout, which settles the weight and indent of each
 * line, counts it against the page limit and ends the page when it is full or a chart listing
 * closes. The line count, page number and indent carry over from line to line, so the lines must
 * go through in report order.
 */
#include "shell/report_body.h"

#include <array>

#include "common/program_table.h"
#include "common/text_case.h"
#include "engine/house_listing.h"

namespace zephon {
namespace {

constexpr std::array<std::string_view, 16> kBoldHeadings = {
    "Aspetti",  "Sole:",       "Luna:",        "Mercurio:", "Venere:",
    "Marte:",   "Ascendente:", "Medio Cielo:", "Giove:",    "Saturno:",
    "Urano:",   "Nodo Lunare:", "Nettuno:",    kPlacidusHeading, kPorphyryHeading, "Astri nelle Case:"};

class BodyPrinter {
 public:
  BodyPrinter(int program_code, ReportPageWriter& writer) : code_(program_code), writer_(writer) {}

  void Print(const ReportLines& lines) {
    writer_.NewPage();
    writer_.SetBold(true);
    writer_.PrintLine("");
    writer_.UseReportFont();
    writer_.SetBold(false);
    for (const std::string& line : lines) {
      if (!PrintReportLine(line)) break;
    }
    writer_.PrintFooter(FooterText(page_));
  }

 private:
  // False when the printout ends with this line.
  bool PrintReportLine(std::string_view report_line) {
    const auto [line, marked_bold] = ShownLine(report_line);
    // Reset before the line is printed, so the banner itself already stands at the left edge.
    if (TrimBlanks(line) == kListingBanner) indent_ = false;
    writer_.SetBold(marked_bold || IsBoldReportLine(line));
    ++lines_on_page_;
    writer_.PrintLine(indent_ ? std::string(kReportIndent) + line : line);
    if (lines_on_page_ == kReportLinesPerPage) FinishPage();
    if (line.find(kListingEndMark) == std::string::npos) return true;
    // Set only after the printing, so the closing line of the listing keeps the listing's own
    // indent and the next line is the first to move.
    indent_ = true;
    // The chart programs print a chart listing alone: nothing after its last line.
    if (TraitsOf(code_).chartProgram) return false;
    PadPage();
    return true;
  }

  void FinishPage() {
    writer_.PrintLine("");
    // The footer belongs to the page being left, so it is printed before page_ goes up and before
    // NewPage.
    writer_.PrintFooter(FooterText(page_));
    ++page_;
    writer_.UseReportFont();
    writer_.SetBold(false);
    writer_.NewPage();
    writer_.SetBold(true);
    writer_.PrintLine("");
    lines_on_page_ = 0;
  }

  // Fills the page with empty lines up to its end, then starts the next.
  void PadPage() {
    for (int n = lines_on_page_; n <= kReportLinesPerPage; ++n) writer_.PrintLine("");
    FinishPage();
  }

  const int code_;
  ReportPageWriter& writer_;
  int lines_on_page_ = 0;
  int page_ = 1;
  bool indent_ = false;
};

}  // namespace

bool IsBoldReportLine(std::string_view line) {
  const std::string trimmed = TrimBlanks(line);
  if (line.find(kSubjectMark) != std::string_view::npos) return true;
  if (trimmed.starts_with("Longitudini")) return true;
  // True for a line without small letters, which takes in empty lines and lines of digits or signs
  // alone, not just headings in capitals.
  if (UpperCase1252(trimmed) == trimmed) return true;
  if (trimmed == kListingBanner) return true;
  for (std::string_view heading : kBoldHeadings) {
    // The whole trimmed line must match: "Sole:" alone is bold by this test, "Sole: 12" is not.
    if (trimmed == heading) return true;
  }
  return line.starts_with("LONGIT.");
}

std::string FooterText(int page_number) { return "- " + std::to_string(page_number) + " -"; }

void PrintReportBody(const ReportLines& lines, int program_code, ReportPageWriter& writer) {
  BodyPrinter(program_code, writer).Print(lines);
}

}  // namespace zephon
