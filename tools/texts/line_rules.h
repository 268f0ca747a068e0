// The lines a text library must never hold, because the reports, the viewer or the
// printout would take them for something else: a separator ("FINE" ends a paragraph
// and shifts every later number), a bold mark, a listing line, or a line that prints
// in bold in the middle of a text; and the form a library's rules ask of its text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "slot_map.h"

namespace zephon::texts {

// The word that begins a separator line (IsSeparatorLine, common/text_library.h).
inline constexpr std::string_view kSeparatorMark = "FINE";

// Where a library's rules ask for filled lines, a shorter one ends a block of text.
inline constexpr std::size_t kShortestFullLine = 40;

inline bool IsBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// Why a line of a paragraph's text would misprint, or empty when it prints as written.
// `may_print_bold`: the line may be one without small letters (a heading); an empty
// line may stand anywhere.
std::string LineFault(std::string_view line, bool may_print_bold, const TextRules& rules = {});

struct TextFault {
  std::size_t line = 0;  // from 1; 0 when the fault is the whole text's
  std::string message;
};

// The faults of one slot's text as the report prints it, heading lines first, without
// its library's framing lines: each line's, the bold lines beyond the heading, and the
// form the library and the slot ask for (filled lines, a written heading, a text that
// runs on into the report's next line).
std::vector<TextFault> TextLineFaults(const Library& library, const Slot& slot, const std::vector<std::string>& lines);

}  // namespace zephon::texts
