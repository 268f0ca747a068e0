/*
 * Lays out library paragraphs as finished lines. Kept text is copied line for line, while flowing
 * text is split into words, gathered until a blank source line, and filled greedily into justified
 * lines. One ParagraphText is passed along and grows throughout; a word too wide for its line sets
 * its fault and ends the work, leaving the lines made before it in place.
 */
#include "paragraph_text.h"

#include <sstream>

namespace zephon::texts {
namespace {

using Words = std::vector<std::string>;

Words WordsOf(std::string_view line) {
  Words words;
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Words spread over `width` columns; the blanks left over go one each to the gaps on
// the left on even lines and on the right on odd ones, so the wider gaps do not line up.
std::string Justified(const Words& words, std::size_t width, std::size_t line_index) {
  // A lone word has no gap to widen, and the remainder below would divide by zero.
  if (words.size() == 1) return words.front();
  std::size_t letters = 0;
  for (const std::string& word : words) letters += word.size();
  const std::size_t gaps = words.size() - 1;
  const std::size_t blanks = width - letters;
  // With 10 words of 50 letters in 65 columns, 15 blanks fall on 9 gaps: one each, and 6 gaps get
  // a second.
  const std::size_t extra = blanks % gaps;
  std::string line = words.front();
  for (std::size_t gap = 0; gap < gaps; ++gap) {
    const bool wider = line_index % 2 == 0 ? gap < extra : gap >= gaps - extra;
    line.append(blanks / gaps + (wider ? 1 : 0), ' ');
    line += words[gap + 1];
  }
  return line;
}

std::string Plain(const Words& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

// Greedy filling: as many words on each line as fit.
void AddTextParagraph(const Words& words, ParagraphText& text) {
  Words line_words;
  std::size_t used = 0;
  bool first = true;
  auto width = [&first] { return kLineWidth - (first ? kParagraphIndent.size() : 0); };
  auto emit = [&](bool last) {
    const std::string indent(first ? kParagraphIndent : "");
    // The parity comes from all lines laid out so far, so it runs on across text paragraphs. The
    // width must be read before first is cleared below.
    text.lines.push_back(indent + (last ? Plain(line_words) : Justified(line_words, width(), text.lines.size())));
    line_words.clear();
    used = 0;
    first = false;
  };
  for (const std::string& word : words) {
    if (word.size() > width()) {
      text.fault = "the word '" + word + "' is wider than a line";
      return;
    }
    const std::size_t needed = used == 0 ? word.size() : used + 1 + word.size();
    // An empty line never gets here as too full, because the word alone was checked against the
    // same width.
    if (needed > width()) emit(false);
    used = used == 0 ? word.size() : used + 1 + word.size();
    line_words.push_back(word);
  }
  if (!line_words.empty()) emit(true);
}

}  // namespace

ParagraphText FlowingText(const std::vector<std::string>& source_lines) {
  ParagraphText text;
  Words words;
  for (const std::string& line : source_lines) {
    const Words line_words = WordsOf(line);
    if (line_words.empty()) {
      // Several blank lines in a row end just one paragraph, since the words are already cleared.
      if (!words.empty()) AddTextParagraph(words, text);
      words.clear();
    }
    words.insert(words.end(), line_words.begin(), line_words.end());
    if (!text.fault.empty()) return text;
  }
  if (!words.empty()) AddTextParagraph(words, text);
  return text;
}

ParagraphText TextOf(const SourceParagraph& paragraph) {
  if (paragraph.form == TextForm::kFlowing) return FlowingText(paragraph.lines);
  ParagraphText text;
  text.lines = paragraph.lines;
  return text;
}

}  // namespace zephon::texts
