// The texts of the preferences window's boxes and the record they stand for.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/preference_record.h"

namespace zephon {

inline constexpr int kPreferenceBoxes = kPreferenceValueCount + 1;  // values, then colour
inline constexpr std::string_view kColourText = "COL";
inline constexpr std::string_view kBlackWhiteText = "B/N";
inline constexpr std::string_view kNotUsedText = "N";

using PreferenceBoxTexts = std::array<std::string, kPreferenceBoxes>;

// A value as its box shows it: a plain decimal number ("8", "2.5", "0.5"), "N" for -1.
std::string PreferenceValueText(double value);

// A typed value: -1 when the text holds "N" in either case, else the number it begins
// with, a decimal comma taken as a point.
double ReadPreferenceValue(std::string_view text);

// Whether a value box's text can be saved: empty (blanks only), holding an "N", or
// beginning with a number ("8", "-1", ".5", "2,5", "4 gradi"); "xyz" would be read as 0.
bool IsAcceptablePreferenceText(std::string_view text);

PreferenceBoxTexts BoxTextsFromRecord(const PreferenceRecord& record);
// The colour flag is "A" only when the colour box reads exactly "COL".
PreferenceRecord RecordFromBoxTexts(const PreferenceBoxTexts& texts);

}  // namespace zephon
