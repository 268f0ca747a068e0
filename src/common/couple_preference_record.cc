/*
 * Reads and writes the couple preference records by giving the shared settings helpers this file's
 * name, channel and record length. Reading takes a record straight from the file by number and
 * yields nothing unless every value is sound; writing encodes the record and goes through the
 * caller's channels.
 */
#include "common/couple_preference_record.h"

#include "common/file_channels.h"
#include "platform/files.h"

namespace zephon {

// Ties the length computed from the value count to the constant used for reading and writing, so
// changing one alone stops the build.
static_assert(SettingsRecordLength(kCouplePreferenceValueCount) == kCouplePreferenceRecordLength);

std::string EncodeCouplePreferenceRecord(const CouplePreferenceRecord& record) {
  return EncodeSettingsRecord(' ', record.values);
}

std::optional<CouplePreferenceRecord> DecodeCouplePreferenceRecord(std::string_view bytes) {
  CouplePreferenceRecord record;
  if (!DecodeSettingsRecord(bytes, record.values)) return std::nullopt;
  for (const double value : record.values)
    if (!IsSoundSettingsValue(value)) return std::nullopt;
  return record;
}

std::optional<CouplePreferenceRecord> ReadCouplePreferenceRecord(int number) {
  const std::optional<std::string> bytes =
      platform::ReadFileRecord(kCouplePreferenceFileName, kCouplePreferenceRecordLength, number);
  if (!bytes) return std::nullopt;
  return DecodeCouplePreferenceRecord(*bytes);
}

void WriteCouplePreferenceRecord(platform::FileChannels& files, int number, const CouplePreferenceRecord& record) {
  WriteSettingsBytes(files, {kCouplePreferenceChannel, kCouplePreferenceFileName, kCouplePreferenceRecordLength},
                     number, EncodeCouplePreferenceRecord(record));
}

void WriteOperatorCouplePreferences(platform::FileChannels& files, const CouplePreferenceRecord& record) {
  const auto write = [&files](int n, const CouplePreferenceRecord& written) {
    WriteCouplePreferenceRecord(files, n, written);
  };
  // The default-constructed record carries the built-in values, which serve as record 1 when the
  // file has none.
  WriteOperatorSettings(ReadCouplePreferenceRecord, write, record, CouplePreferenceRecord{});
}

std::optional<CouplePreferenceRecord> LoadCouplePreferences() {
  return ReadSettingsOrFactory(ReadCouplePreferenceRecord, kOperatorCouplePreferenceRecord);
}

std::string MissingCouplePreferencesMessage() {
  // The space after \xE8 (e grave in Windows-1252) ends the escape; a hex digit directly after it
  // would be taken as part of it.
  return "Il file \"" + std::string(kCouplePreferenceFileName) +
         "\" manca o \xE8 danneggiato: senza le preferenze del programma coppia il confronto non viene "
         "stampato.";
}

}  // namespace zephon
