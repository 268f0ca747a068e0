#include "common/preference_record.h"

#include <cmath>

#include "common/packed_number.h"
#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {
namespace {

constexpr std::size_t ValueOffset(int k) { return 8 * static_cast<std::size_t>(k) - 7; }  // 0-based
constexpr std::size_t kFillerLength = 10;
// Every value is an angle in degrees or a spacing well below a turn; anything beyond a
// turn (1E300, a NaN) is damage, and an orb so taken would match every pair or none.
constexpr double kLargestValue = 360;

}  // namespace

bool IsColourFlag(char flag) {
  const char upper = UpperCase1252(flag);
  return upper == 'A' || upper == 'C';
}

std::string EncodePreferenceRecord(const PreferenceRecord& record) {
  std::string bytes(1, record.colourFlag);
  for (double value : record.values) bytes += ConvertDoubleToBytes(value);
  bytes.append(kFillerLength, ' ');
  return bytes;
}

std::optional<PreferenceRecord> DecodePreferenceRecord(std::string_view bytes) {
  if (bytes.size() != kPreferenceRecordLength) return std::nullopt;
  PreferenceRecord record;
  record.colourFlag = bytes[0];
  for (int k = 1; k <= kPreferenceValueCount; ++k) {
    const std::optional<double> value = ConvertBytesToDouble(bytes.substr(ValueOffset(k), kPackedDoubleLength));
    if (!value || !std::isfinite(*value) || std::fabs(*value) > kLargestValue) return std::nullopt;
    record.values[k - 1] = *value;
  }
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
