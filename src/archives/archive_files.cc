/*
 * Turns numbers, coordinates and today's date into the fixed-width or zero-padded text of archive
 * columns and boxes.
 */
#include "archives/archive_files.h"

#include <ctime>

#include "common/number_text.h"
#include "common/numeric.h"

namespace zephon {

std::string RightAligned(std::string_view text, std::size_t width) {
  // Keeps the end of the text: "12345" in a width of 3 gives "345".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string CoordinateColumnText(double deg_min) { return FormatCoordinateText(RoundToHundredths(deg_min)); }

std::string BoxNumberText(double value, char decimal_separator) {
  return FormatNumber(value, "00.00", decimal_separator);
}

std::string FullBoxNumberText(double value, char decimal_separator) {
  return FormatNumber(value, "00.00######", decimal_separator);
}

TodayTexts TodayBoxTexts() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts months from 0 and years from 1900, so 2 and 126 become "03" and "2026".
  const auto two_digits = [](int value) { return FormatNumber(value, "00"); };
  return {two_digits(local.tm_mday), two_digits(local.tm_mon + 1),
          FormatNumber(local.tm_year + 1900, "0000")};
}

}  // namespace zephon
