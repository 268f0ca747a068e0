#include "common/preference_record.h"

#include <cmath>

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
  for (const double value : record.values)
    if (!std::isfinite(value) || std::fabs(value) > kLargestPreferenceValue) return std::nullopt;
  record.colourFlag = bytes[0];
  return record;
}

std::optional<PreferenceRecord> ReadPreferenceRecord(platform::FileChannels& files, int number,
                                                     std::string_view file_name) {
  files.Open(kPreferenceChannel, file_name, platform::OpenMode::Random, kPreferenceRecordLength);
  const std::optional<std::string> bytes = files.Get(kPreferenceChannel, number);
  files.Close(kPreferenceChannel);
  if (!bytes) return std::nullopt;
  return DecodePreferenceRecord(*bytes);
}

PreferenceRecord ReadPreferenceRecordOr(platform::FileChannels& files, int number, const PreferenceRecord& otherwise,
                                        std::string_view file_name) {
  std::optional<PreferenceRecord> record = ReadPreferenceRecord(files, number, file_name);
  if (!record) record = ReadPreferenceRecord(files, kFactoryPreferenceRecord, file_name);
  return record.value_or(otherwise);
}

void WriteOperatorPreferences(platform::FileChannels& files, const PreferenceRecord& record,
                              std::string_view file_name, const PreferenceRecord& factory) {
  const bool lacks_factory = !ReadPreferenceRecord(files, kFactoryPreferenceRecord, file_name);
  files.Open(kPreferenceChannel, file_name, platform::OpenMode::Random, kPreferenceRecordLength);
  if (lacks_factory) files.Put(kPreferenceChannel, kFactoryPreferenceRecord, EncodePreferenceRecord(factory));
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
