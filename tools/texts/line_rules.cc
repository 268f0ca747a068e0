#include "line_rules.h"

#include <array>

#include "common/text_library.h"
#include "paragraph_text.h"
#include "shell/report_body.h"
#include "shell/report_listing.h"

namespace zephon::texts {
namespace {

struct ForbiddenLine {
  std::string_view text;
  bool at_start;  // else anywhere in the line
  std::string_view why;
};

constexpr std::array<ForbiddenLine, 5> kForbiddenLines = {{
    {kBoldMark, true, "prints in bold with its marks blanked"},
    {"LONGIT.", true, "is taken for a listing line"},
    {kSubjectMark, false, "is taken for the subject's name line"},
    {kListingEndMark, false, "is taken for the end of a chart listing"},
    {kListingBanner, false, "is taken for a listing's banner"},
}};

}  // namespace

std::string LineFault(std::string_view line, bool first_line_of_paragraph) {
  for (char c : line) {
    if (c < 0x20 || c > 0x7E) return "a byte that is not printable ASCII";
  }
  if (line.size() > kLineWidth) return "a line longer than " + std::to_string(kLineWidth) + " characters";
  if (IsSeparatorLine(line)) {
    return "a line beginning \"" + std::string(kSeparatorMark) +
           "\" would end the paragraph and shift every later one: \"" + std::string(line) + "\"";
  }
  for (const ForbiddenLine& forbidden : kForbiddenLines) {
    const bool holds =
        forbidden.at_start ? line.starts_with(forbidden.text) : line.find(forbidden.text) != std::string_view::npos;
    if (holds) {
      return std::string("a line ") + (forbidden.at_start ? "beginning \"" : "holding \"") +
             std::string(forbidden.text) + "\" " + std::string(forbidden.why) + ": \"" + std::string(line) + "\"";
    }
  }
  if (!first_line_of_paragraph && !IsBlankLine(line) && IsBoldReportLine(line))
    return "a line without small letters prints in bold: only a paragraph's first line may: \"" + std::string(line) +
           "\"";
  return {};
}

}  // namespace zephon::texts
