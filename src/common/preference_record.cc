#include "common/preference_record.h"

#include "common/settings_record.h"
#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {

static_assert(SettingsRecordLength(kPreferenceValueCount) == kPreferenceRecordLength);

bool IsColourFlag(char flag) {
  const char upper = UpperCase1252(flag);
  return upper == 'A' || upper == 'C';
}

std::string EncodePreferenceRecord(const PreferenceRecord& record) {
  return EncodeSettingsRecord(record.colourFlag, record.values);
}

std::optional<PreferenceRecord> DecodePreferenceRecord(std::string_view bytes) {
  PreferenceRecord record;
  if (!DecodeSettingsRecord(bytes, record.values)) return std::nullopt;
  record.colourFlag = bytes[0];
  return record;
}

std::optional<PreferenceRecord> ReadPreferenceRecord(platform::FileChannels& files, int number) {
  files.Open(kPreferenceChannel, kPreferenceFileName, platform::OpenMode::Random,
             kPreferenceRecordLength);
  const std::optional<std::string> bytes = files.Get(kPreferenceChannel, number);
  files.Close(kPreferenceChannel);
  if (!bytes) return std::nullopt;
  return DecodePreferenceRecord(*bytes);
}

void WriteOperatorPreferences(platform::FileChannels& files, const PreferenceRecord& record) {
  files.Open(kPreferenceChannel, kPreferenceFileName, platform::OpenMode::Random,
             kPreferenceRecordLength);
  files.Put(kPreferenceChannel, kOperatorPreferenceRecord, EncodePreferenceRecord(record));
  files.Close(kPreferenceChannel);
}

Preferences PreferencesFromRecord(const PreferenceRecord& record, Preferences base) {
  base.colourCharts = IsColourFlag(record.colourFlag) ? 1 : 0;
  for (int k = 1; k <= kPreferenceValueCount; ++k) base.aspectOrbs[k] = record.values[k - 1];
  return base;
}

void LoadPreferences(platform::FileChannels& files, Preferences& preferences) {
  std::optional<PreferenceRecord> record = ReadPreferenceRecord(files, kOperatorPreferenceRecord);
  if (!record) record = ReadPreferenceRecord(files, kFactoryPreferenceRecord);
  if (record) preferences = PreferencesFromRecord(*record, preferences);
}

}  // namespace zephon
