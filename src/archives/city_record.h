// The place archive "daticitt.crt": one 54-byte record per place, in the order of
// storing, no header, records numbered from 1.
//
//   bytes  1-30  name, left-aligned and blank-padded to 30, every byte substituted
//                (SubstitutePlaceName), the padding blanks included
//   bytes 31-38  time zone, hours.minutes of time, east negative   (PackedDouble)
//   bytes 39-46  longitude, hours.minutes(.seconds) of time, east negative (PackedDouble)
//   bytes 47-54  latitude, degrees.minutes, north positive         (PackedDouble)
//
// The number of records is the file length divided by 54, rounded down: bytes past the
// last whole record are no record, and the next store overwrites them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zephon {

inline constexpr std::size_t kCityRecordLength = 54;
inline constexpr std::size_t kCityNameLength = 30;
// Each stored name byte is this constant minus the character's code. With 255 every
// byte 0-255 maps into 0-255, and the operation is its own inverse.
inline constexpr int kPlaceNameSubstitution = 255;

struct CityRecord {
  std::string name;  // 30 characters as decoded, trailing blanks included
  double zone_hm = 0;
  double longitude_hm = 0;
  double latitude_dm = 0;
};

// Encodes a plain name or decodes a stored one, byte by byte.
std::string SubstitutePlaceName(std::string_view name);

// The 54 bytes of a record; the name is padded with blanks or cut to 30 first.
std::string EncodeCityRecord(const CityRecord& record);
// Nothing for a text that is not exactly 54 bytes.
std::optional<CityRecord> DecodeCityRecord(std::string_view bytes);

// False for a record whose zone, longitude or latitude is not a number or does not fit
// a coordinate column (a damaged record): it is listed and kept, never used.
bool HasUsableCoordinates(const CityRecord& record);

// The place list's 54-character line: the name (30), then blank and the seven-character
// coordinate column of zone, longitude and latitude.
std::string PlaceListLine(const CityRecord& record);

}  // namespace zephon
