// The lines a text library must never hold, because the reports, the viewer or the
// printout would take them for something else: a separator ("FINE" ends a paragraph
// and shifts every later number), a bold mark, a listing line, or a line that prints
// in bold in the middle of a text.
#pragma once

#include <string>
#include <string_view>

namespace zephon::texts {

// The word that begins a separator line (IsSeparatorLine, common/text_library.h).
inline constexpr std::string_view kSeparatorMark = "FINE";

inline bool IsBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// Why a line of a paragraph's text would misprint, or empty when it prints as written.
// Only a paragraph's first line may print in bold (a heading); an empty line may stand
// anywhere.
std::string LineFault(std::string_view line, bool first_line_of_paragraph);

}  // namespace zephon::texts
