// The small text helpers that every archive reader and writer shares (the archive
// files and their channels are in common/file_channels.h).
#pragma once

#include <string>
#include <string_view>

#include "common/number_text.h"
#include "common/text_case.h"

namespace zephon {

// `text` right-aligned in `width` characters: blanks added in front, or its first
// characters cut.
std::string RightAligned(std::string_view text, std::size_t width);

// The seven-character coordinate column of the archives and lists. Hundredths that
// round to 100 carry into the whole part (41.996 is "  42.00"), so a column never
// grows to eight characters.
std::string CoordinateColumnText(double deg_min);

// A number as the boxes show it: at least two integer digits and two decimals
// ("-01.00", "41.55"), with `decimal_separator`.
std::string BoxNumberText(double value, char decimal_separator);
// The same with every further decimal the value holds, up to eight ("-00.4956"): a
// place recalled from the place archive charts as it was stored.
std::string FullBoxNumberText(double value, char decimal_separator);

// Today from the system clock, as the period boxes are filled: "07", "03", "2026".
struct TodayTexts {
  std::string day;
  std::string month;
  std::string year;
};
TodayTexts TodayBoxTexts();

}  // namespace zephon
