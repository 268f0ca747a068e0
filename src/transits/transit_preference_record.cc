#include "transits/transit_preference_record.h"

#include <cmath>

#include "common/file_channels.h"
#include "common/packed_number.h"
#include "common/preferences.h"
#include "platform/files.h"

namespace zephon {
namespace {

std::optional<TransitPreferenceRecord> ReadRecord(platform::FileChannels& files, int number) {
  files.Open(kTransitPreferenceChannel, kTransitPreferenceFileName, platform::OpenMode::Random,
             kTransitPreferenceRecordLength);
  const std::optional<std::string> bytes = files.Get(kTransitPreferenceChannel, number);
  files.Close(kTransitPreferenceChannel);
  if (!bytes) return std::nullopt;
  return DecodeTransitPreferenceRecord(*bytes);
}

// The bodies of the record's values 10 to 18, by their number in the daily ephemeris.
constexpr std::array<EphemerisBody, 9> kBodiesWithOrbs = {
    EphemerisBody::Sun,     EphemerisBody::Mercury, EphemerisBody::Venus,   EphemerisBody::Mars,  EphemerisBody::Jupiter,
    EphemerisBody::Saturn, EphemerisBody::Uranus,  EphemerisBody::Neptune, EphemerisBody::Pluto};

}  // namespace

std::string EncodeTransitPreferenceRecord(const TransitPreferenceRecord& record) {
  std::string bytes;
  for (double value : record.values) bytes += ConvertDoubleToBytes(value);
  return bytes;
}

std::optional<TransitPreferenceRecord> DecodeTransitPreferenceRecord(std::string_view bytes) {
  if (bytes.size() != kTransitPreferenceRecordLength) return std::nullopt;
  TransitPreferenceRecord record;
  for (std::size_t k = 0; k < record.values.size(); ++k) {
    const double value = ConvertBytesToDouble(bytes.substr(k * kPackedDoubleLength, kPackedDoubleLength)).value_or(kNotUsed);
    record.values[k] = std::isfinite(value) ? value : kNotUsed;
  }
  return record;
}

TransitPreferenceRecord ReadTransitPreferences(platform::FileChannels& files, int number) {
  std::optional<TransitPreferenceRecord> record = ReadRecord(files, number);
  if (!record) record = ReadRecord(files, kFactoryTransitRecord);
  return record.value_or(kShippedTransitPreferences);
}

void WriteOperatorTransitPreferences(platform::FileChannels& files, const TransitPreferenceRecord& record) {
  const bool lacks_factory = !ReadRecord(files, kFactoryTransitRecord);
  files.Open(kTransitPreferenceChannel, kTransitPreferenceFileName, platform::OpenMode::Random,
             kTransitPreferenceRecordLength);
  if (lacks_factory)
    files.Put(kTransitPreferenceChannel, kFactoryTransitRecord, EncodeTransitPreferenceRecord(kShippedTransitPreferences));
  files.Put(kTransitPreferenceChannel, kOperatorTransitRecord, EncodeTransitPreferenceRecord(record));
  files.Close(kTransitPreferenceChannel);
}

TransitOrbs TransitOrbsFromRecord(const TransitPreferenceRecord& record) {
  TransitOrbs orbs;
  for (std::size_t a = 1; a <= kTransitAspects; ++a) orbs.transitAspectOrbs[a] = record.values[a - 1];
  orbs.transitPlanetOrbs.fill(kNotUsed);  // the Moon has no orb: it never transits
  for (std::size_t j = 0; j < kBodiesWithOrbs.size(); ++j)
    orbs.transitPlanetOrbs[static_cast<std::size_t>(kBodiesWithOrbs[j])] = record.values[kTransitAspects + j];
  return orbs;
}

TransitOrbs LoadTransitOrbs(platform::FileChannels& files) {
  return TransitOrbsFromRecord(ReadTransitPreferences(files, kOperatorTransitRecord));
}

}  // namespace zephon
