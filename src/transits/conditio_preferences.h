// "prefetr2.ini", the orbs of the condition search: records of the general
// preferences' layout (common/preference_record.h), of which the search uses values 1
// to 9, the orbs of conjunction .. opposition; the colour flag and values 10 and 11
// are only carried by the preferences window.
#pragma once

#include "common/preference_record.h"

namespace zephon {

// The factory values the program comes with (data/README.md gives the reasons).
inline constexpr PreferenceRecord kShippedConditioPreferences{'A', {3, 1, 1.5, 2, 3, 3, 1.5, 1, 3, 0, kNotUsed}};

// Record `number`, else the factory record 1, else the shipped values.
PreferenceRecord ReadConditioPreferences(platform::FileChannels& files, int number);

}  // namespace zephon
