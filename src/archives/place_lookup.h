// What the "R" buttons beside a place box do: the places of the archive whose names
// hold the typed text are offered one by one, each in a Yes/No/Cancel box "Ricerca
// località" (Yes takes it, No offers the next, Cancel stops). A damaged place is never
// offered: the operator is told, and the next one follows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "archives/place_archive.h"

namespace zephon {

// What an "R" click puts into the place boxes: with no key, an empty name and "00.00"
// three times; else the place taken; nothing when none was taken. When the archive is
// empty, or holds no place whose name holds the key, the operator is told so and how
// to add one (EmptyPlaceArchiveMessage, UnknownPlaceMessage).
std::optional<PlaceBoxes> LookUpPlace(SystemState& state, std::string_view typed, char decimal_separator);

std::string EmptyPlaceArchiveMessage();
// The place named as typed, without its blanks at either end.
std::string UnknownPlaceMessage(std::string_view typed);

}  // namespace zephon
