/*
 * Searches the place archive and appends to it, opening the shared channel for each operation and
 * closing it afterwards. A search runs from ArchiveSearchKey through FindPlaces to matching
 * records, which become a question for the operator or texts for the boxes. AppendPlaceRecord goes
 * the other way, from box texts to a stored record.
 */
#include "archives/place_archive.h"

#include "archives/archive_files.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "platform/files.h"

namespace zephon {
namespace {

// The comma is replaced first, so "12,5" is read as "12.5".
double BoxValue(std::string_view text) { return ReadNumber(ReplaceCommaWithDot(text)); }

}  // namespace

// FindPlaces puts record names through the same capitals function; a key with small letters would
// match nothing.
std::string ArchiveSearchKey(std::string_view typed) { return UpperCase1252(TrimTrailingBlanks(typed)); }

PlaceMatches FindPlaces(SystemState& state, std::string_view key) {
  PlaceMatches found;
  // A look-up never creates the archive: opening a missing file would.
  if (!platform::FileExists(kPlaceArchiveName)) return found;
  auto& files = state.files;
  files.Open(kPlaceArchiveChannel, kPlaceArchiveName, platform::OpenMode::Random, kCityRecordLength);
  // Damaged records are counted too, which lets the caller tell an empty archive from one without
  // a match.
  found.archiveRecords = files.RecordCount(kPlaceArchiveChannel);
  // Record numbers start at 1. A record that cannot be read is decoded as an empty text.
  for (std::int64_t number = 1; number <= found.archiveRecords; ++number) {
    const auto record = DecodeCityRecord(files.Get(kPlaceArchiveChannel, number).value_or(""));
    if (record && UpperCase1252(record->name).find(key) != std::string::npos) found.places.push_back(*record);
  }
  files.Close(kPlaceArchiveChannel);
  return found;
}

std::string FoundPlaceQuestion(const CityRecord& record, char decimal_separator) {
  // The question shows two decimals, while PlaceBoxesFromRecord passes on every decimal held.
  const auto number = [&](double value) { return FormatNumber(value, "###0.00", decimal_separator); };
  return "Localit\xE0 trovata: " + PadOrCut(record.name, kCityNameLength) + "\r\n" +
         " FUSO ORARIO : " + number(record.zone_hm) +
         "            LONGITUDINE : " + number(record.longitude_hm) +
         "            LATITUDINE : " + number(record.latitude_dm);
}

PlaceBoxes PlaceBoxesFromRecord(const CityRecord& record, char decimal_separator) {
  return {TrimTrailingBlanks(record.name), FullBoxNumberText(record.zone_hm, decimal_separator),
          FullBoxNumberText(record.longitude_hm, decimal_separator),
          FullBoxNumberText(record.latitude_dm, decimal_separator)};
}

void AppendPlaceRecord(SystemState& state, const PlaceBoxes& boxes) {
  const CityRecord record{boxes.place, BoxValue(boxes.zone), BoxValue(boxes.longitude),
                          BoxValue(boxes.latitude)};
  auto& files = state.files;
  files.Open(kPlaceArchiveChannel, kPlaceArchiveName, platform::OpenMode::Random, kCityRecordLength);
  // With 10 whole records the new one becomes number 11. Names are not compared, so storing a
  // place twice gives two records.
  files.Put(kPlaceArchiveChannel, files.RecordCount(kPlaceArchiveChannel) + 1, EncodeCityRecord(record));
  files.Close(kPlaceArchiveChannel);
}

}  // namespace zephon
