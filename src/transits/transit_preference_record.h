// "PREFETRA.INI": the orbs of the transit graph, records of 144 bytes opened for random
// access, a settings file of common/settings_record.h whose values stand alone,
// without a leading byte or trailing blanks:
//
//   bytes 8k-7 .. 8k (k = 1..18)  value k as a packed double (8 bytes, IEEE
//                                 little-endian), in degrees; -1 = not used ("N"):
//     k = 1..9    the orbs of conjunction, semisextile, semisquare, sextile, square,
//                 trine, sesquiquadrate, quincunx, opposition
//     k = 10..18  the orbs of the transiting Sun, Mercury, Venus, Mars, Jupiter,
//                 Saturn, Uranus, Neptune, Pluto
//
// Record 1 holds the factory values, record 2 the operator's, written by the transit
// preferences window. A value that is not a number, or lies beyond a turn
// (IsSoundSettingsValue), reads as -1.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "transits/transit_rows.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

inline constexpr int kTransitPreferenceRecordLength = 144;
inline constexpr int kTransitPreferenceValues = 18;

struct TransitPreferenceRecord {
  std::array<double, kTransitPreferenceValues> values{};  // values[k - 1] is value k
};

// The factory orbs of conjunction .. opposition, in degrees, of the transit graph and
// of the condition search (data/README.md gives the reasons).
inline constexpr std::array<double, 9> kFactoryAspectOrbs = {3, 1, 1.5, 2, 3, 3, 1.5, 1, 3};

// The factory values the program comes with: those orbs, then the transiting Sun's ..
// Pluto's.
inline constexpr TransitPreferenceRecord kShippedTransitPreferences = [] {
  constexpr std::array<double, 9> body_orbs = {2, 2, 2, 2, 3, 3, 3, 3, 3};
  TransitPreferenceRecord record;
  const auto bodies = std::copy(kFactoryAspectOrbs.begin(), kFactoryAspectOrbs.end(), record.values.begin());
  std::copy(body_orbs.begin(), body_orbs.end(), bodies);
  return record;
}();

std::string EncodeTransitPreferenceRecord(const TransitPreferenceRecord& record);  // 144 bytes
// Nothing unless `bytes` is exactly one record.
std::optional<TransitPreferenceRecord> DecodeTransitPreferenceRecord(std::string_view bytes);

// Record `number`, else the factory record 1, else the shipped values.
TransitPreferenceRecord ReadTransitPreferences(platform::FileChannels& files, int number);
// Writes record 2; a file without record 1 gets the shipped values there first.
void WriteOperatorTransitPreferences(platform::FileChannels& files, const TransitPreferenceRecord& record);

// The orbs as the graph uses them: the operator's record, or what ReadTransitPreferences
// falls back on.
TransitOrbs TransitOrbsFromRecord(const TransitPreferenceRecord& record);
TransitOrbs LoadTransitOrbs(platform::FileChannels& files);

}  // namespace zephon
