// "prefetr2.ini", the orbs of the condition search: records of the general
// preferences' layout (common/preference_record.h), of which the search uses values 1
// to 9, the orbs of conjunction .. opposition; the colour flag and values 10 and 11
// are only carried by the preferences window.
#pragma once

#include <algorithm>

#include "common/preference_record.h"
#include "transits/transit_preference_record.h"

namespace zephon {

// The factory values the program comes with (data/README.md gives the reasons): the
// transit graph's factory orbs, value 10 at 0 and value 11 not used.
inline constexpr PreferenceRecord kShippedConditioPreferences = [] {
  PreferenceRecord record;
  std::copy(kFactoryAspectOrbs.begin(), kFactoryAspectOrbs.end(), record.values.begin());
  record.values[9] = 0;
  record.values[10] = kNotUsed;
  return record;
}();

// Record `number`, else the factory record 1, else the shipped values.
PreferenceRecord ReadConditioPreferences(platform::FileChannels& files, int number);

}  // namespace zephon
