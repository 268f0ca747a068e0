/*
 * Translates between a place and its 54-byte archive record, and lays a place out as a line of the
 * list. Encoding and decoding share one name substitution and the same order of three eight-byte
 * numbers, so a change to one needs the same change in the other. Whether the numbers are usable
 * is tested apart from decoding.
 */
#include "archives/city_record.h"

#include "archives/archive_files.h"
#include "common/numeric.h"
#include "common/packed_number.h"

namespace zephon {

std::string SubstitutePlaceName(std::string_view name) {
  std::string result(name);
  // The unsigned cast keeps codes above 127 from turning negative: 'A', code 65, is stored as 190,
  // and 190 decodes to 65.
  for (char& c : result) c = static_cast<char>(kPlaceNameSubstitution - static_cast<unsigned char>(c));
  return result;
}

std::string EncodeCityRecord(const CityRecord& record) {
  return SubstitutePlaceName(PadOrCut(record.name, kCityNameLength)) + ConvertDoubleToBytes(record.zone_hm) +
         ConvertDoubleToBytes(record.longitude_hm) + ConvertDoubleToBytes(record.latitude_dm);
}

std::optional<CityRecord> DecodeCityRecord(std::string_view bytes) {
  // Makes the fixed offsets below valid: 30 + 3 * 8 = 54.
  if (bytes.size() != kCityRecordLength) return std::nullopt;
  CityRecord record;
  record.name = SubstitutePlaceName(bytes.substr(0, kCityNameLength));
  const std::optional<double> zone = ConvertBytesToDouble(bytes.substr(30, 8));
  const std::optional<double> longitude = ConvertBytesToDouble(bytes.substr(38, 8));
  const std::optional<double> latitude = ConvertBytesToDouble(bytes.substr(46, 8));
  if (!zone || !longitude || !latitude) return std::nullopt;
  record.zone_hm = *zone;
  record.longitude_hm = *longitude;
  record.latitude_dm = *latitude;
  return record;
}

bool HasUsableCoordinates(const CityRecord& record) {
  for (const double value : {record.zone_hm, record.longitude_hm, record.latitude_dm})
    if (CoordinateColumnText(value) == kUnfitCoordinateText) return false;
  return true;
}

std::string PlaceListLine(const CityRecord& record) {
  return PadOrCut(record.name, kCityNameLength) + " " + CoordinateColumnText(record.zone_hm) + " " +
         CoordinateColumnText(record.longitude_hm) + " " + CoordinateColumnText(record.latitude_dm);
}

}  // namespace zephon
