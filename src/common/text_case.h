// Capitals and trimming of single-byte Windows-1252 text, as the program compares
// names and searched texts: accented small letters have their capitals too.
#pragma once

#include <string>
#include <string_view>

namespace zephon {

char UpperCase1252(char c);
std::string UpperCase1252(std::string_view text);

// Without the blanks at both ends, at the end, or at the start (only blanks: tabs and
// other bytes stay).
std::string TrimBlanks(std::string_view text);
std::string TrimTrailingBlanks(std::string_view text);
std::string TrimLeadingBlanks(std::string_view text);

// `text` blank-filled, or cut, to exactly `width` characters.
std::string PadOrCut(std::string_view text, std::size_t width);

}  // namespace zephon
