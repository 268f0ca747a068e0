// The body pages of a printed report: which lines go on which page, bold or not,
// indented or not, and the numbered footers. The pages are handed to a writer, which
// puts them on paper.
//
// Every body page starts with one empty line and holds at most 63 report lines. A
// chart listing ends its page: the page is filled with empty lines (for the chart
// programs, ProgramTraits::chartProgram, the printout stops there instead), and the
// text after it is indented by twelve blanks until the next listing's banner line.
#pragma once

#include <string>
#include <string_view>

#include "shell/report_listing.h"

namespace zephon {

inline constexpr int kReportLinesPerPage = 63;
inline constexpr std::string_view kReportIndent = "            ";  // twelve blanks
inline constexpr std::string_view kListingBanner = "**ORVANTIC**";

class ReportPageWriter {
 public:
  virtual ~ReportPageWriter() = default;
  virtual void NewPage() = 0;
  virtual void SetBold(bool bold) = 0;
  // The report's own font, Courier New 10 (the first empty line of the first page is
  // still in the title page's font).
  virtual void UseReportFont() = 0;
  // Prints `text` from the left edge of the printable area and moves to the next line.
  virtual void PrintLine(std::string_view text) = 0;
  // Prints the page number's footer centred at nine tenths of the page height.
  virtual void PrintFooter(std::string_view text) = 0;
};

// Whether a report line prints in bold (after a leading "++" has been blanked).
bool IsBoldReportLine(std::string_view line);

// "- 1 -".
std::string FooterText(int page_number);

// Prints the body pages of `lines` for `program_code`, from the first page's start to
// the last footer; the document is not ended here.
void PrintReportBody(const ReportLines& lines, int program_code, ReportPageWriter& writer);

}  // namespace zephon
