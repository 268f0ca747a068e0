// The notations an astrologer types into the longitude and latitude boxes, turned into
// the program's units while typing:
//   longitude: 12W30 (12 degrees 30 minutes of arc west), 12E30 (east), 12.30G (degrees
//              of arc, west positive) -> hours.minutes.seconds of time, west positive;
//   latitude:  41N55, 33S52 -> degrees.minutes, north positive.
// A text of another form stays as typed. A latitude letter in the longitude box, or a
// longitude letter in the latitude box, gives a warning instead.
#pragma once

#include <string>
#include <string_view>

namespace zephon {

enum class NotationResult {
  Unchanged,   // the box keeps its text
  Converted,   // the box takes `text`
  WrongLetter  // show `text` as a warning; the box keeps what was typed
};

struct NotationConversion {
  NotationResult result = NotationResult::Unchanged;
  std::string text;
};

inline constexpr std::string_view kLatitudeInLongitudeWarning =
    "Si sta immettendo dei valori di latitudine nella casellina delle Longitudini";
inline constexpr std::string_view kLongitudeInLatitudeWarning =
    "Si sta immettendo dei valori di longitudine nella casellina delle Latitudini";

// Converted longitudes are always in the degrees form, written in the plain decimal
// form (" .5", "-.5", " .3644").
NotationConversion ConvertLongitudeNotation(std::string_view box_text);
NotationConversion ConvertLatitudeNotation(std::string_view box_text);

// Degrees.minutes of arc as hours.minutes.seconds of time (12.30 -> .5, 9.11 -> .3644).
double ArcDegMinToTimeHms(double deg_min);

}  // namespace zephon
