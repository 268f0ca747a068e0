// The lines of a library paragraph, made from its source text: flowing prose is wrapped
// at 65 columns, the first line of each text paragraph indented three blanks and every
// line but a text paragraph's last justified to the full width by widening its blanks,
// as the program's own fixed lines are; kept text is copied line by line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keyed_source.h"

namespace zephon::texts {

inline constexpr std::size_t kLineWidth = 65;
inline constexpr std::string_view kParagraphIndent = "   ";

struct ParagraphText {
  std::vector<std::string> lines;
  std::string fault;  // set when the text cannot be laid out (a word wider than a line)
};

// Text paragraphs are separated by blank source lines and follow each other directly,
// each starting on an indented line.
ParagraphText FlowingText(const std::vector<std::string>& source_lines);

ParagraphText TextOf(const SourceParagraph& paragraph);

}  // namespace zephon::texts
