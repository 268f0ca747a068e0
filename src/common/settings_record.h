// The shape the settings files' records share ("PREFEREN.INI", "PREFEREN.cop"):
//
//   byte  1               one leading byte (a flag, or a blank)
//   bytes 8k-6 .. 8k+1    value k (k = 1..n) as a packed double: 8 bytes, IEEE,
//                         little-endian (common/packed_number.h)
//   then                  ten blanks
//
// so a record of n values is 8n + 11 bytes long. Each file's own header says what its
// leading byte and its values mean.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zephon {

constexpr std::size_t SettingsRecordLength(std::size_t value_count) { return 8 * value_count + 11; }

std::string EncodeSettingsRecord(char leading_byte, std::span<const double> values);

// Fills `values` from a record of exactly SettingsRecordLength(values.size()) bytes;
// false, with `values` untouched, for any other length.
bool DecodeSettingsRecord(std::string_view bytes, std::span<double> values);

}  // namespace zephon
