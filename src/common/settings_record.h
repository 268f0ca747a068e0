// The shape the settings files share ("PREFEREN.INI", "prefetr2.ini", "PREFEREN.cop",
// "PREFETRA.INI"): records of packed doubles (8 bytes each, IEEE, little-endian,
// common/packed_number.h), opened for random access. Record 1 holds the factory
// values and comes with the program; record 2 holds the operator's, written only after
// record 1, so that record 2 never follows a gap.
//
// The general, condition-search and couple records frame their values:
//
//   byte  1               one leading byte (a flag, or a blank)
//   bytes 8k-6 .. 8k+1    value k (k = 1..n)
//   then                  ten blanks
//
// so a record of n values is 8n + 11 bytes long; the transit record holds its values
// alone (EncodePackedValues). Each file's own header says what its leading byte and
// its values mean, and which values it refuses.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

inline constexpr int kFactorySettingsRecord = 1;
inline constexpr int kOperatorSettingsRecord = 2;

// The values one after the other, value k at bytes 8k-7 .. 8k.
std::string EncodePackedValues(std::span<const double> values);
// Fills `values` from exactly 8 bytes a value; false, with `values` untouched, for any
// other length.
bool DecodePackedValues(std::string_view bytes, std::span<double> values);

constexpr std::size_t SettingsRecordLength(std::size_t value_count) { return 8 * value_count + 11; }

// Every value of a settings file is an angle in degrees, a spacing or a score weight
// well below a turn, and no settings window saves one beyond it: a value that is not a
// number or lies beyond a turn (1E300, a NaN) is damage. An orb so taken would match
// every pair or none, a weight so taken would print a score of no meaning.
inline constexpr double kLargestSettingsValue = 360;
bool IsSoundSettingsValue(double value);  // finite and from -360 to 360

std::string EncodeSettingsRecord(char leading_byte, std::span<const double> values);
// Fills `values` from a record of exactly SettingsRecordLength(values.size()) bytes;
// false, with `values` untouched, for any other length.
bool DecodeSettingsRecord(std::string_view bytes, std::span<double> values);

// Where a settings file is read and written.
struct SettingsFile {
  int channel = 0;
  std::string_view name;
  int recordLength = 0;
};

// Record `number` as the file holds it, read on the file's channel, which is closed
// again (opening it creates a missing file); nothing when the file has no such whole
// record.
std::optional<std::string> ReadSettingsBytes(platform::FileChannels& files, const SettingsFile& file, int number);
// `bytes` written as record `number`, the channel closed again.
void WriteSettingsBytes(platform::FileChannels& files, const SettingsFile& file, int number, std::string_view bytes);

// Record `number` as `read` gives it (nothing for one missing, cut short or damaged),
// else the factory record 1.
template <typename Read>
auto ReadSettingsOrFactory(const Read& read, int number) -> decltype(read(number)) {
  if (auto record = read(number)) return record;
  return read(kFactorySettingsRecord);
}

// The operator's `record` written as record 2 by `write`; a file whose record 1 does
// not read gets `factory` there first.
template <typename Record, typename Read, typename Write>
void WriteOperatorSettings(const Read& read, const Write& write, const Record& record, const Record& factory) {
  if (!read(kFactorySettingsRecord)) write(kFactorySettingsRecord, factory);
  write(kOperatorSettingsRecord, record);
}

}  // namespace zephon
