/*
 * Turns lists of doubles into fixed-length byte records and back, and moves single records between
 * memory and a random-access file. The framed pair of functions adds or strips the leading byte
 * and the blanks and leaves the numbers to the packed pair. The file functions handle bytes
 * without interpreting them, so decoding and judging the values is left to the caller.
 */
#include "common/settings_record.h"

#include <cmath>

#include "common/packed_number.h"
#include "platform/files.h"

namespace zephon {
namespace {

// Together with kTrailingBlanks this must make up the 11 that SettingsRecordLength adds, or
// encoded records would fail the length test on decoding.
constexpr std::size_t kLeadingBytes = 1;
constexpr std::size_t kTrailingBlanks = 10;

}  // namespace

bool IsSoundSettingsValue(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestSettingsValue; }

std::string EncodePackedValues(std::span<const double> values) {
  std::string bytes;
  for (double value : values) bytes += ConvertDoubleToBytes(value);
  return bytes;
}

bool DecodePackedValues(std::string_view bytes, std::span<double> values) {
  // Tested before the loop, so that each substr below yields a full 8 bytes and nothing is written
  // on a wrong length.
  if (bytes.size() != kPackedDoubleLength * values.size()) return false;
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = *ConvertBytesToDouble(bytes.substr(kPackedDoubleLength * k, kPackedDoubleLength));
  return true;
}

std::string EncodeSettingsRecord(char leading_byte, std::span<const double> values) {
  return std::string(kLeadingBytes, leading_byte) + EncodePackedValues(values) + std::string(kTrailingBlanks, ' ');
}

bool DecodeSettingsRecord(std::string_view bytes, std::span<double> values) {
  // Three values need 8 * 3 + 11 = 35 bytes and lie at offsets 1 to 24. Only the length is tested:
  // the leading byte and the trailing bytes are not looked at.
  if (bytes.size() != SettingsRecordLength(values.size())) return false;
  return DecodePackedValues(bytes.substr(kLeadingBytes, kPackedDoubleLength * values.size()), values);
}

std::optional<std::string> ReadSettingsBytes(platform::FileChannels& files, const SettingsFile& file, int number) {
  files.Open(file.channel, file.name, platform::OpenMode::Random, file.recordLength);
  std::optional<std::string> bytes = files.Get(file.channel, number);
  files.Close(file.channel);
  return bytes;
}

void WriteSettingsBytes(platform::FileChannels& files, const SettingsFile& file, int number, std::string_view bytes) {
  files.Open(file.channel, file.name, platform::OpenMode::Random, file.recordLength);
  files.Put(file.channel, number, bytes);
  files.Close(file.channel);
}

}  // namespace zephon
