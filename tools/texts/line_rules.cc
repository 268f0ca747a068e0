/*
 * Finds what would make a text misprint or break the form its slot asks for. TextLineFaults works
 * out how many opening lines may print in bold, puts each line through LineFault, then adds the
 * checks that need neighbouring lines or the whole text. LineFault stops at a line's first fault,
 * while faults of different checks add up, so one line may be named twice. Nothing is kept between
 * calls; the tables are constant.
 */
#include "line_rules.h"

#include <array>

#include "common/text_case.h"
#include "common/text_library.h"
#include "paragraph_text.h"
#include "shell/report_body.h"
#include "shell/report_listing.h"

namespace zephon::texts {
namespace {

struct ForbiddenLine {
  std::string_view text;
  // kAtStart needs the text in the first column, kAfterBlanks lets an indent stand before it, and
  // kAnywhere finds it inside a longer line.
  enum Where { kAtStart, kAfterBlanks, kAnywhere } where;
  std::string_view why;
};

constexpr std::array<ForbiddenLine, 6> kForbiddenLines = {{
    {kBoldMark, ForbiddenLine::kAtStart, "prints in bold with its marks blanked"},
    {"LONGIT.", ForbiddenLine::kAtStart, "is taken for a listing line"},
    {"Longitudini", ForbiddenLine::kAfterBlanks, "prints in bold as a listing line"},
    {kSubjectMark, ForbiddenLine::kAnywhere, "is taken for the subject's name line"},
    {kListingEndMark, ForbiddenLine::kAnywhere, "is taken for the end of a chart listing"},
    {kListingBanner, ForbiddenLine::kAnywhere, "is taken for a listing's banner"},
}};

// Signs that read as markup or placeholders in a report.
constexpr std::string_view kMarkupSigns = "{}[]#_%$|";

bool Holds(std::string_view line, const ForbiddenLine& forbidden) {
  switch (forbidden.where) {
    case ForbiddenLine::kAtStart:
      return line.starts_with(forbidden.text);
    case ForbiddenLine::kAfterBlanks:
      return TrimBlanks(line).starts_with(forbidden.text);
    case ForbiddenLine::kAnywhere:
      return line.find(forbidden.text) != std::string_view::npos;
  }
  return false;
}

// Only a to z count: an accented letter is not printable ASCII and gets its own fault from
// LineFault.
bool HasSmallLetter(std::string_view line) {
  return line.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos;
}

// A count of lines from the top: with a heading of two lines, indices 0 and 1 may lack small
// letters and index 2 may not. A written heading allows all its lines, since capitals are its
// form.
std::size_t BoldLinesAllowed(const Library& library, const Slot& slot, std::size_t line_count) {
  if (slot.check == SlotCheck::kWrittenHeading) return line_count;
  if (library.rules.writer_headings && slot.heading.empty()) return 1;
  return slot.heading.size();
}

void AddWrittenHeadingFaults(const std::vector<std::string>& lines, std::vector<TextFault>& faults) {
  if (lines.size() > 2)
    faults.push_back({0, "a heading is one or two lines in capitals, not " + std::to_string(lines.size())});
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (HasSmallLetter(lines[i])) faults.push_back({i + 1, "a heading line has small letters: \"" + lines[i] + "\""});
}

// A short line is fine where its block ends: before an empty line, before the indented
// first line of the next text paragraph, or at the end.
void AddShortLineFaults(const Slot& slot, const std::vector<std::string>& lines, std::vector<TextFault>& faults) {
  // Starts below the heading, whose lines may be short. Testing i + 1 < size() leaves out the last
  // line, which has no next one, and holds for an empty list, where size() - 1 would wrap round.
  for (std::size_t i = slot.heading.size(); i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string& next = lines[i + 1];
    if (IsBlankLine(line) || line.size() >= kShortestFullLine) continue;
    if (IsBlankLine(next) || next.starts_with(kParagraphIndent)) continue;
    faults.push_back({i + 1, "a line shorter than " + std::to_string(kShortestFullLine) +
                                 " characters amid a block of text: \"" + line + "\""});
  }
}

}  // namespace

std::string LineFault(std::string_view line, bool may_print_bold, const TextRules& rules) {
  for (char c : line) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned they fail the second.
    if (c < 0x20 || c > 0x7E) return "a byte that is not printable ASCII";
  }
  if (line.size() > kLineWidth) return "a line longer than " + std::to_string(kLineWidth) + " characters";
  // A line of blanks alone is refused here; an empty one passes.
  if (line.ends_with(' ')) return "a line ending in a blank: \"" + std::string(line) + "\"";
  if (IsSeparatorLine(line)) {
    return "a line beginning \"" + std::string(kSeparatorMark) +
           "\" would end the paragraph and shift every later one: \"" + std::string(line) + "\"";
  }
  for (const ForbiddenLine& forbidden : kForbiddenLines) {
    if (Holds(line, forbidden)) {
      return std::string("a line ") + (forbidden.where == ForbiddenLine::kAnywhere ? "holding \"" : "beginning \"") +
             std::string(forbidden.text) + "\" " + std::string(forbidden.why) + ": \"" + std::string(line) + "\"";
    }
  }
  if (rules.plain_signs) {
    if (const auto at = line.find_first_of(kMarkupSigns); at != std::string_view::npos)
      return std::string("a line holding '") + line[at] + "', which reads as markup in a report: \"" +
             std::string(line) + "\"";
  }
  // An empty line has no small letters either, so it is let through before the bold test.
  if (!may_print_bold && !IsBlankLine(line) && IsBoldReportLine(line)) {
    const std::string_view where = rules.writer_headings ? "only a paragraph's first line may" : "only headings may";
    return "a line without small letters prints in bold: " + std::string(where) + ": \"" + std::string(line) + "\"";
  }
  return {};
}

std::vector<TextFault> TextLineFaults(const Library& library, const Slot& slot, const std::vector<std::string>& lines) {
  std::vector<TextFault> faults;
  const std::size_t bold_allowed = BoldLinesAllowed(library, slot, lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::string fault = LineFault(lines[i], i < bold_allowed, library.rules); !fault.empty())
      faults.push_back({i + 1, std::move(fault)});
  }
  // Returns before the filled-lines test, which a short first line of a two-line heading would
  // fail.
  if (slot.check == SlotCheck::kWrittenHeading) {
    AddWrittenHeadingFaults(lines, faults);
    return faults;
  }
  if (library.rules.filled_lines) AddShortLineFaults(slot, lines, faults);
  // back() on an empty list or string is undefined, so both are tested first. The last character
  // alone decides: "..." is a fault, a comma is not.
  if (slot.check == SlotCheck::kRunsIntoNextLine && !lines.empty() && !lines.back().empty() &&
      std::string_view(".!?").find(lines.back().back()) != std::string_view::npos) {
    faults.push_back({lines.size(),
                      "the report's own line follows and this text runs on into it: end it without "
                      "a full stop: \"" +
                          lines.back() + "\""});
  }
  return faults;
}

}  // namespace zephon::texts
