/*
 * Turns a typed place name into box texts by way of the archive search and the operator's answers.
 * LookUpPlace offers the matches in archive order until one is accepted, and an empty result tells
 * the window to leave its boxes alone.
 */
#include "archives/place_lookup.h"

#include "common/text_case.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

constexpr std::string_view kHowToAddAPlace =
    "scrivere nome, fuso orario, longitudine e latitudine e premere M accanto alla localit\xE0; oppure "
    "sceglierla dalla tabella delle localit\xE0 del mondo (barra di scorrimento della finestra NUOVA "
    "LOCALITA', che si apre dal grafico con MOLRIV o RIV. L.) e premere M.";

}  // namespace

std::string EmptyPlaceArchiveMessage() {
  return "L'archivio delle localit\xE0 \xE8 vuoto. Per aggiungere una localit\xE0: " + std::string(kHowToAddAPlace);
}

std::string UnknownPlaceMessage(std::string_view typed) {
  return "Nell'archivio non c'\xE8 nessuna localit\xE0 \"" + TrimBlanks(typed) +
         "\". Per aggiungerla: " + std::string(kHowToAddAPlace);
}

std::optional<PlaceBoxes> LookUpPlace(SystemState& state, std::string_view typed, char decimal_separator) {
  const std::string key = ArchiveSearchKey(typed);
  // Nothing typed is not a failure: the boxes of a default record come back, without a search or a
  // message.
  if (key.empty()) return PlaceBoxesFromRecord(CityRecord{}, decimal_separator);
  const PlaceMatches matches = FindPlaces(state, key);
  if (matches.places.empty()) {
    // The count decides the message: 0 records means an empty or missing archive, anything else an
    // unknown name.
    platform::MsgBox(matches.archiveRecords == 0 ? EmptyPlaceArchiveMessage() : UnknownPlaceMessage(typed),
                     platform::MessageButtons::Ok, platform::MessageIcon::Information, kPlaceSearchTitle);
    return std::nullopt;
  }
  for (const CityRecord& place : matches.places) {
    // A record with unusable coordinates is reported but never offered, and the search goes on to
    // the next match.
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
    // No leads to the next match; any other answer, such as Cancel, ends the search with nothing
    // chosen.
    if (answer != platform::MessageAnswer::No) break;
  }
  return std::nullopt;
}

}  // namespace zephon
