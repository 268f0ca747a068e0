#include "archives/place_archive.h"

#include "archives/archive_files.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

std::string FoundPlaceMessage(const CityRecord& record, char decimal_separator) {
  const auto number = [&](double value) { return FormatNumber(value, "###0.00", decimal_separator); };
  return "Localit\xE0 trovata: " + PadOrCut(record.name, kCityNameLength) + "\r\n" +
         " FUSO ORARIO : " + number(record.zone_hm) +
         "            LONGITUDINE : " + number(record.longitude_hm) +
         "            LATITUDINE : " + number(record.latitude_dm);
}

double BoxValue(std::string_view text) { return ReadNumber(ReplaceCommaWithDot(text)); }

}  // namespace

std::string ArchiveSearchKey(std::string_view typed) { return UpperCase1252(TrimTrailingBlanks(typed)); }

std::optional<CityRecord> SearchPlaceArchive(SystemState& state, std::string_view key,
                                             char decimal_separator) {
  auto& files = state.files;
  files.Open(kPlaceArchiveChannel, kPlaceArchiveName, platform::OpenMode::Random, kCityRecordLength);
  std::optional<CityRecord> accepted;
  const std::int64_t count = files.RecordCount(kPlaceArchiveChannel);
  for (std::int64_t number = 1; number <= count; ++number) {
    const auto record = DecodeCityRecord(files.Get(kPlaceArchiveChannel, number).value_or(""));
    if (!record || UpperCase1252(record->name).find(key) == std::string::npos) continue;
    const MessageAnswer answer =
        platform::MsgBox(FoundPlaceMessage(*record, decimal_separator), MessageButtons::YesNoCancel,
                         MessageIcon::None, "Ricerca localit\xE0");
    if (answer == MessageAnswer::Yes) accepted = record;
    if (answer != MessageAnswer::No) break;
  }
  files.Close(kPlaceArchiveChannel);
  return accepted;
}

PlaceBoxes PlaceBoxesFromRecord(const CityRecord& record, char decimal_separator) {
  return {TrimTrailingBlanks(record.name), BoxNumberText(record.zone_hm, decimal_separator),
          BoxNumberText(record.longitude_hm, decimal_separator),
          BoxNumberText(record.latitude_dm, decimal_separator)};
}

std::optional<PlaceBoxes> LookUpPlace(SystemState& state, std::string_view typed, char decimal_separator) {
  const std::string key = ArchiveSearchKey(typed);
  if (key.empty()) return PlaceBoxesFromRecord(CityRecord{}, decimal_separator);
  const auto record = SearchPlaceArchive(state, key, decimal_separator);
  if (!record) return std::nullopt;
  return PlaceBoxesFromRecord(*record, decimal_separator);
}

void AppendPlaceRecord(SystemState& state, const PlaceBoxes& boxes) {
  const CityRecord record{boxes.place, BoxValue(boxes.zone), BoxValue(boxes.longitude),
                          BoxValue(boxes.latitude)};
  auto& files = state.files;
  files.Open(kPlaceArchiveChannel, kPlaceArchiveName, platform::OpenMode::Random, kCityRecordLength);
  files.Put(kPlaceArchiveChannel, files.RecordCount(kPlaceArchiveChannel) + 1, EncodeCityRecord(record));
  files.Close(kPlaceArchiveChannel);
}

}  // namespace zephon
