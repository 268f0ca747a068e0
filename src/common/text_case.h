// Capitals, trimming, columns and lines of single-byte Windows-1252 text, as the
// program compares names and searched texts (accented small letters have their
// capitals too) and reads its fixed-column records and text files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zephon {

// One of the figures 0 to 9.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char UpperCase1252(char c);
std::string UpperCase1252(std::string_view text);

// Without the blanks at both ends, at the end, or at the start (only blanks: tabs and
// other bytes stay).
std::string TrimBlanks(std::string_view text);
std::string TrimTrailingBlanks(std::string_view text);
std::string TrimLeadingBlanks(std::string_view text);

// `text` blank-filled, or cut, to exactly `width` characters.
std::string PadOrCut(std::string_view text, std::size_t width);

// `count` characters of a fixed-column record or line from column `first` (counted
// from 1); fewer, or none, where the text ends before them.
std::string_view FixedColumns(std::string_view text, std::size_t first, std::size_t count);

// The lines of a text file's contents, without their ends (CR LF, LF or CR). A last
// line without an end still counts; nothing follows the last line end.
std::vector<std::string_view> SplitTextLines(std::string_view text);

}  // namespace zephon
