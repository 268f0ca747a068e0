/*
 * Moves the transit orbs between their settings file and the tables the graph computes with.
 * ReadRecord fetches and decodes one record; the shared settings routines receive it as a
 * callable, with a writer beside it when saving. LoadTransitOrbs goes one step further and spreads
 * the operator's record over TransitOrbs, where an orb is found by aspect or body number instead
 * of by its place in the record.
 */
#include "transits/transit_preference_record.h"

#include "common/file_channels.h"
#include "common/packed_number.h"
#include "common/preferences.h"
#include "common/settings_record.h"

namespace zephon {

// 18 values of 8 bytes make 144: adding a value without changing the record length stops the build
// here.
static_assert(kTransitPreferenceRecordLength == kPackedDoubleLength * kTransitPreferenceValues);

namespace {

constexpr SettingsFile kTransitPreferenceFile{kTransitPreferenceChannel, kTransitPreferenceFileName,
                                              kTransitPreferenceRecordLength};

std::optional<TransitPreferenceRecord> ReadRecord(platform::FileChannels& files, int number) {
  const std::optional<std::string> bytes = ReadSettingsBytes(files, kTransitPreferenceFile, number);
  // A record that cannot be read and one that cannot be decoded both end as nothing, so the caller
  // falls back in the same way.
  if (!bytes) return std::nullopt;
  return DecodeTransitPreferenceRecord(*bytes);
}

// The bodies of the record's values 10 to 18, by their number in the daily ephemeris.
constexpr std::array<EphemerisBody, 9> kBodiesWithOrbs = {
    EphemerisBody::Sun,     EphemerisBody::Mercury, EphemerisBody::Venus,   EphemerisBody::Mars,  EphemerisBody::Jupiter,
    EphemerisBody::Saturn, EphemerisBody::Uranus,  EphemerisBody::Neptune, EphemerisBody::Pluto};

}  // namespace

std::string EncodeTransitPreferenceRecord(const TransitPreferenceRecord& record) {
  return EncodePackedValues(record.values);
}

std::optional<TransitPreferenceRecord> DecodeTransitPreferenceRecord(std::string_view bytes) {
  TransitPreferenceRecord record;
  if (!DecodePackedValues(bytes, record.values)) return std::nullopt;
  // One unsound value switches off only itself; the rest of the record is kept.
  for (double& value : record.values)
    if (!IsSoundSettingsValue(value)) value = kNotUsed;
  return record;
}

TransitPreferenceRecord ReadTransitPreferences(platform::FileChannels& files, int number) {
  const auto read = [&files](int n) { return ReadRecord(files, n); };
  return ReadSettingsOrFactory(read, number).value_or(kShippedTransitPreferences);
}

void WriteOperatorTransitPreferences(platform::FileChannels& files, const TransitPreferenceRecord& record) {
  const auto read = [&files](int n) { return ReadRecord(files, n); };
  const auto write = [&files](int n, const TransitPreferenceRecord& written) {
    WriteSettingsBytes(files, kTransitPreferenceFile, n, EncodeTransitPreferenceRecord(written));
  };
  WriteOperatorSettings(read, write, record, kShippedTransitPreferences);
}

TransitOrbs TransitOrbsFromRecord(const TransitPreferenceRecord& record) {
  TransitOrbs orbs;
  // Aspects count from 1 and the record from 0: the square, aspect 5, takes values[4].
  for (std::size_t a = 1; a <= kTransitAspects; ++a) orbs.transitAspectOrbs[a] = record.values[a - 1];
  orbs.transitPlanetOrbs.fill(kNotUsed);  // the Moon has no orb: it never transits
  // Must follow the fill, which would wipe these orbs. For j = 1 values[10] goes to Mercury, body
  // 3, stepping over the Moon.
  for (std::size_t j = 0; j < kBodiesWithOrbs.size(); ++j)
    orbs.transitPlanetOrbs[static_cast<std::size_t>(kBodiesWithOrbs[j])] = record.values[kTransitAspects + j];
  return orbs;
}

TransitOrbs LoadTransitOrbs(platform::FileChannels& files) {
  return TransitOrbsFromRecord(ReadTransitPreferences(files, kOperatorSettingsRecord));
}

}  // namespace zephon
