/*
 * Changes case, trims, pads and cuts up text one byte at a time, without using the locale. The
 * case, trimming and padding functions return values of their own. FixedColumns and SplitTextLines
 * return views into the caller's text, which must outlive them.
 */
#include "common/text_case.h"

namespace zephon {

char UpperCase1252(char c) {
  // Where char is signed, bytes from 0x80 up would be negative and miss the ranges below.
  const auto code = static_cast<unsigned char>(c);
  if (code >= 'a' && code <= 'z') return static_cast<char>(code - 0x20);
  // à..þ except the division sign ÷ (0xF7); š œ ž ÿ have their capitals elsewhere.
  if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return static_cast<char>(code - 0x20);
  // ß (0xDF) lies just below the range above and has no capital in this code page, so it comes
  // back unchanged.
  switch (code) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
  }
}

std::string UpperCase1252(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCase1252(c);
  return upper;
}

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Text that is empty or all blanks has no first position to cut from, and substr would throw on
  // npos.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string TrimTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string TrimLeadingBlanks(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string() : std::string(text.substr(begin));
}

std::string PadOrCut(std::string_view text, std::size_t width) {
  // With width 4, "ABCDE" becomes "ABCD" here, and "AB" gets two blanks from the resize.
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

std::string_view FixedColumns(std::string_view text, std::size_t first, std::size_t count) {
  // Keeps substr from throwing on a column outside the text. From "ABCDE", column 4 with count 5
  // gives "DE".
  if (first < 1 || first > text.size()) return {};
  return text.substr(first - 1, count);
}

std::vector<std::string_view> SplitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t end = text.find_first_of("\r\n", position);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(position, end - position));
    position = end;
    // CR LF is skipped as one line end, so "a\r\n\nb" gives "a", an empty line and "b".
    if (position < text.size()) position += (text.compare(position, 2, "\r\n") == 0) ? 2 : 1;
  }
  return lines;
}

}  // namespace zephon
