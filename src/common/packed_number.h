// Numbers kept as raw machine bytes inside fixed-length text records (settings files,
// the place archive, the Chiron file, dBASE imports). One character is one byte;
// little-endian, exactly as the number lies in memory.
//
// A reading conversion handed the wrong number of characters gives nothing: the
// record it came from is damaged, and its reader says so and goes on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zephon {

inline constexpr std::size_t kPackedDoubleLength = 8;

std::string ConvertDoubleToBytes(double value);         // 8 characters
std::optional<double> ConvertBytesToDouble(std::string_view bytes);        // exactly 8 characters
std::optional<std::int16_t> ConvertBytesToInteger(std::string_view bytes);  // exactly 2 characters
std::optional<std::int32_t> ConvertBytesToLong(std::string_view bytes);     // exactly 4 characters

}  // namespace zephon
