// Numbers kept as raw machine bytes inside fixed-length text records (settings files,
// the place archive, the Chiron file, dBASE imports). One character is one byte;
// little-endian, exactly as the number lies in memory.
//
// A reading conversion handed the wrong number of characters is a fatal fault of the
// file it came from: "Errore" is shown and the program ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zephon {

inline constexpr std::size_t kPackedDoubleLength = 8;

std::string ConvertDoubleToBytes(double value);         // 8 characters
double ConvertBytesToDouble(std::string_view bytes);    // exactly 8 characters
std::int16_t ConvertBytesToInteger(std::string_view bytes);  // exactly 2 characters
std::int32_t ConvertBytesToLong(std::string_view bytes);     // exactly 4 characters

}  // namespace zephon
