#include "common/settings_record.h"

#include "common/packed_number.h"

namespace zephon {
namespace {

constexpr std::size_t kTrailingBlanks = 10;

}  // namespace

std::string EncodeSettingsRecord(char leading_byte, std::span<const double> values) {
  std::string bytes(1, leading_byte);
  for (double value : values) bytes += ConvertDoubleToBytes(value);
  bytes.append(kTrailingBlanks, ' ');
  return bytes;
}

bool DecodeSettingsRecord(std::string_view bytes, std::span<double> values) {
  if (bytes.size() != SettingsRecordLength(values.size())) return false;
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = *ConvertBytesToDouble(bytes.substr(1 + kPackedDoubleLength * k, kPackedDoubleLength));
  return true;
}

}  // namespace zephon
