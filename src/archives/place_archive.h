// Looking places up in the place archive and storing them, for the "R" and "M" buttons
// of the input window and of the new-place window. Nothing here asks the operator
// anything: the lookup gives its matches, and the window offers them one by one
// (place_lookup.h). The windows set their boxes from what they take (in the order
// the fields are listed) and move the focus.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Every record whose name, in capitals, holds the key, in archive order; a damaged
// record is passed over. The key must not be empty. A missing archive is an empty one,
// and is not created.
struct PlaceMatches {
  std::vector<CityRecord> places;
  std::int64_t archiveRecords = 0;  // whole records in the archive, 0 when it is missing
};
PlaceMatches FindPlaces(SystemState& state, std::string_view key);

// The question that offers a found place, in a Yes/No/Cancel box kPlaceSearchTitle.
inline constexpr std::string_view kPlaceSearchTitle = "Ricerca localit\xE0";
std::string FoundPlaceQuestion(const CityRecord& record, char decimal_separator);

// The boxes filled from an accepted record: the name without trailing blanks and the
// numbers as "00.00" with every further decimal they hold ("-00.4956").
PlaceBoxes PlaceBoxesFromRecord(const CityRecord& record, char decimal_separator);

// Appends the place as its boxes hold it (a decimal comma accepted) after the last
// whole record of the archive.
void AppendPlaceRecord(SystemState& state, const PlaceBoxes& boxes);

}  // namespace zephon
