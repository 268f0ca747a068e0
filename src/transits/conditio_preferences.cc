/*
 * Ties the shared preference reader to the condition search's own file and shipped values.
 */
#include "transits/conditio_preferences.h"

#include "common/file_channels.h"

namespace zephon {

PreferenceRecord ReadConditioPreferences(platform::FileChannels& files, int number) {
  return ReadPreferenceRecordOr(files, number, kShippedConditioPreferences, kConditioPreferenceFileName);
}

}  // namespace zephon
