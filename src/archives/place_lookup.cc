#include "archives/place_lookup.h"

#include "common/text_case.h"
#include "platform/dialogs.h"

namespace zephon {

std::optional<PlaceBoxes> LookUpPlace(SystemState& state, std::string_view typed, char decimal_separator) {
  const std::string key = ArchiveSearchKey(typed);
  if (key.empty()) return PlaceBoxesFromRecord(CityRecord{}, decimal_separator);
  for (const CityRecord& place : FindPlaces(state, key)) {
    if (!HasUsableCoordinates(place)) {
      platform::MsgBox("La localit\xE0 " + TrimTrailingBlanks(place.name) +
                           " dell'archivio \xE8 danneggiata: non la posso usare.",
                       platform::MessageButtons::Ok, platform::MessageIcon::None, kPlaceSearchTitle);
      continue;
    }
    const platform::MessageAnswer answer =
        platform::MsgBox(FoundPlaceQuestion(place, decimal_separator), platform::MessageButtons::YesNoCancel,
                         platform::MessageIcon::None, kPlaceSearchTitle);
    if (answer == platform::MessageAnswer::Yes) return PlaceBoxesFromRecord(place, decimal_separator);
    if (answer != platform::MessageAnswer::No) break;
  }
  return std::nullopt;
}

}  // namespace zephon
