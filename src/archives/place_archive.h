// Looking places up in the place archive and storing them, for the "R" and "M" buttons
// of the input window and of the new-place window. The windows set their boxes from
// what these return (in the order the fields are listed) and move the focus.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "archives/city_record.h"
#include "common/system_state.h"

namespace zephon {

// The four boxes of a place as texts: name, zone, longitude, latitude.
struct PlaceBoxes {
  std::string place;
  std::string zone;
  std::string longitude;
  std::string latitude;
};

// The search key of a typed text: up to its last non-blank character, in capitals,
// leading blanks kept. Empty when the text is empty or only blanks.
std::string ArchiveSearchKey(std::string_view typed);

// Reads every record in order and offers each whose name holds the key in a
// Yes/No/Cancel box "Ricerca località". The accepted record, or nothing (no hit, all
// declined, or Cancel). The key must not be empty.
std::optional<CityRecord> SearchPlaceArchive(SystemState& state, std::string_view key,
                                             char decimal_separator);

// The boxes filled from an accepted record: the name without trailing blanks and the
// numbers as "00.00".
PlaceBoxes PlaceBoxesFromRecord(const CityRecord& record, char decimal_separator);

// What an "R" click puts into the place boxes: with no key, an empty name and "00.00"
// three times; else the accepted record; nothing when no place was accepted.
std::optional<PlaceBoxes> LookUpPlace(SystemState& state, std::string_view typed, char decimal_separator);

// Appends the place as its boxes hold it (a decimal comma accepted) after the last
// whole record of the archive.
void AppendPlaceRecord(SystemState& state, const PlaceBoxes& boxes);

}  // namespace zephon
