/*
 * Moves preference records between the settings file and memory. Reading fetches the bytes and
 * decodes them, and either step can yield nothing; the shared settings helpers then choose the
 * fallback through small lambdas that bind the file and its name. The same path serves both files,
 * which differ only in the name passed.
 */
#include "common/preference_record.h"

#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {

// Stops the build if the value count and the record length drift apart, since existing files are
// addressed by that length.
static_assert(SettingsRecordLength(kPreferenceValueCount) == kPreferenceRecordLength);

namespace {

SettingsFile PreferenceFile(std::string_view name) { return {kPreferenceChannel, name, kPreferenceRecordLength}; }

}  // namespace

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
  // One unsound value rejects the whole record, so good and damaged values are never mixed.
  for (const double value : record.values)
    if (!IsSoundSettingsValue(value)) return std::nullopt;
  // The flag byte may be taken only after the decoding above has accepted the bytes.
  record.colourFlag = bytes[0];
  return record;
}

std::optional<PreferenceRecord> ReadPreferenceRecord(platform::FileChannels& files, int number,
                                                     std::string_view file_name) {
  const std::optional<std::string> bytes = ReadSettingsBytes(files, PreferenceFile(file_name), number);
  if (!bytes) return std::nullopt;
  return DecodePreferenceRecord(*bytes);
}

PreferenceRecord ReadPreferenceRecordOr(platform::FileChannels& files, int number, const PreferenceRecord& otherwise,
                                        std::string_view file_name) {
  const auto read = [&](int n) { return ReadPreferenceRecord(files, n, file_name); };
  return ReadSettingsOrFactory(read, number).value_or(otherwise);
}

void WriteOperatorPreferences(platform::FileChannels& files, const PreferenceRecord& record,
                              std::string_view file_name, const PreferenceRecord& factory) {
  // The writer is given a reader too, so that it can tell whether record 1 is already there before
  // placing the factory values.
  const auto read = [&](int n) { return ReadPreferenceRecord(files, n, file_name); };
  const auto write = [&](int n, const PreferenceRecord& written) {
    WriteSettingsBytes(files, PreferenceFile(file_name), n, EncodePreferenceRecord(written));
  };
  WriteOperatorSettings(read, write, record, factory);
}

Preferences PreferencesFromRecord(const PreferenceRecord& record, Preferences base) {
  base.colourCharts = IsColourFlag(record.colourFlag) ? 1 : 0;
  // The orb array is filled from index 1: values[0], the conjunction, goes to aspectOrbs[1]. Index
  // 0 and the other fields of base keep what they had.
  for (int k = 1; k <= kPreferenceValueCount; ++k) base.aspectOrbs[k] = record.values[k - 1];
  return base;
}

void LoadPreferences(platform::FileChannels& files, Preferences& preferences) {
  const std::optional<PreferenceRecord> record =
      ReadSettingsOrFactory([&](int n) { return ReadPreferenceRecord(files, n); }, kOperatorSettingsRecord);
  // The current preferences serve as the base, so settings that the record doesn't hold survive
  // loading.
  if (record) preferences = PreferencesFromRecord(*record, preferences);
}

}  // namespace zephon
