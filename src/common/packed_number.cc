/*
 * Copies numbers to and from their raw bytes with memcpy, which needs no alignment of the text.
 * The three readers share one template, so the type asked for fixes the length accepted.
 */
#include "common/packed_number.h"

#include <bit>
#include <cstring>


namespace zephon {
namespace {

static_assert(std::endian::native == std::endian::little, "packed numbers are little-endian");

template <typename T>
std::optional<T> Unpack(std::string_view bytes) {
  // The exact size is checked first, so the copy neither overruns the text nor leaves part of the
  // value unset.
  if (bytes.size() != sizeof(T)) return std::nullopt;
  T value;
  std::memcpy(&value, bytes.data(), sizeof(T));
  return value;
}

}  // namespace

std::string ConvertDoubleToBytes(double value) {
  std::string bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

std::optional<double> ConvertBytesToDouble(std::string_view bytes) { return Unpack<double>(bytes); }
std::optional<std::int16_t> ConvertBytesToInteger(std::string_view bytes) { return Unpack<std::int16_t>(bytes); }
std::optional<std::int32_t> ConvertBytesToLong(std::string_view bytes) { return Unpack<std::int32_t>(bytes); }

}  // namespace zephon
