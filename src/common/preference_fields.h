// The texts of the preference windows' boxes (general, transit and condition-search
// preferences) and the record they stand for.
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

// The captions of the nine orbs' boxes, in the orb order, blank-filled to 18
// characters: the same in every preference window.
inline constexpr int kOrbBoxes = 9;
inline constexpr std::array<std::string_view, kOrbBoxes> kOrbCaptions = {
    "CONGIUNZIONE      ", "SEMISESTILE       ", "SEMIQUADRATO      ", "SESTILE           ", "QUADRATO          ",
    "TRIGONO           ", "SESQUIQUADRATO    ", "QUINCONCE         ", "OPPOSIZIONE       "};

// A value as its box shows it: a plain decimal number ("8", "2.5", "0.5"), "N" for -1.
std::string PreferenceValueText(double value);

// A typed value: -1 when the text holds "N" in either case, else the number it begins
// with, a decimal comma taken as a point.
double ReadPreferenceValue(std::string_view text);

// Whether a value box's text can be saved: empty (blanks only), holding an "N", or
// beginning with a number from -360 to 360 ("8", "-1", ".5", "2,5", "4 gradi"); "xyz"
// would be read as 0, and "400" would make the saved record read back as damaged.
bool IsAcceptablePreferenceText(std::string_view text);

// What a preferences window says of a value box it refuses, named by its caption.
std::string PreferenceRefusal(std::string_view caption);

PreferenceBoxTexts BoxTextsFromRecord(const PreferenceRecord& record);
// The colour flag is "A" only when the colour box reads exactly "COL".
PreferenceRecord RecordFromBoxTexts(const PreferenceBoxTexts& texts);

}  // namespace zephon
