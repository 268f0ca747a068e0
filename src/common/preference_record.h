// "PREFEREN.INI", the general preferences, and "prefetr2.ini", the condition search's
// orbs: records of 99 bytes opened for random access, one layout for both, a settings
// file of common/settings_record.h.
//
//   byte  1      colour flag: "A" colour, "B" black and white (read as colour when
//                "A" or "C" in either case)
//   bytes 8k-6 .. 8k+1 (k = 1..11)
//                value k as a packed double (8 bytes, IEEE little-endian): the orbs
//                of conjunction, semisextile, semisquare, sextile, square, trine,
//                sesquiquadrate, quincunx, opposition in degrees, then the house-shift
//                correction in degrees, then the left print spacing; -1 = not used
//   bytes 90-99  ten blanks
//
// Record 1 holds the factory values, record 2 the operator's. A value that is not a
// number, or lies beyond a turn (IsSoundSettingsValue), makes its record read as missing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_channels.h"
#include "common/preferences.h"
#include "common/settings_record.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

inline constexpr int kPreferenceRecordLength = 99;
inline constexpr int kPreferenceValueCount = 11;

struct PreferenceRecord {
  char colourFlag = 'A';
  // values[k - 1] is value k of the layout above.
  std::array<double, kPreferenceValueCount> values{8, 2, 2, 5, 7, 7, 2, 3, 8, 0, kNotUsed};
};

bool IsColourFlag(char flag);  // "A" or "C" in either case

std::string EncodePreferenceRecord(const PreferenceRecord& record);  // 99 bytes
// Nothing unless `bytes` is exactly one record whose values are finite and within
// -360 to 360; a damaged record 2 is then read as a missing one.
std::optional<PreferenceRecord> DecodePreferenceRecord(std::string_view bytes);

// Reads record `number` of the file on its channel and closes it again; nothing when
// the file has no such whole record.
std::optional<PreferenceRecord> ReadPreferenceRecord(platform::FileChannels& files, int number,
                                                     std::string_view file_name = kPreferenceFileName);
// Record `number`, else the factory record 1, else `otherwise`.
PreferenceRecord ReadPreferenceRecordOr(platform::FileChannels& files, int number, const PreferenceRecord& otherwise,
                                        std::string_view file_name = kPreferenceFileName);
// Writes record 2; a file without record 1 gets `factory` there first.
void WriteOperatorPreferences(platform::FileChannels& files, const PreferenceRecord& record,
                              std::string_view file_name = kPreferenceFileName, const PreferenceRecord& factory = {});

// The record as the program holds it in memory, and back.
Preferences PreferencesFromRecord(const PreferenceRecord& record, Preferences base);

// Start-up: the operator's record 2 into `preferences`; the factory record 1 when the
// file has no record 2; the preferences as they are when it has neither.
void LoadPreferences(platform::FileChannels& files, Preferences& preferences);

}  // namespace zephon
