// The longitude and latitude boxes of the input and new-place windows accept the
// program's own units and the forms in which atlases print coordinates; these parsers
// turn the atlas forms into the program's units.
//
// Program units: longitude in hours.minutes(seconds) of time, east negative
// (-.4956 = 0 h 49 m 56 s east); latitude in degrees.minutes, north positive.
//
// Longitude box:  "12W30" -> " .5"   12 degrees 30 minutes of arc west
//                 "12E30" -> "-.5"   the same east
//                 "12.30G", "-12.30G" -> " .5", "-.5"  signed arc, east negative
// Latitude box:   "41N55" -> "41.55", "33S52" -> "-33.52"
// Letters in either case, a decimal comma in place of the point. Any other text is left
// as typed; a latitude letter in a longitude box (and the reverse) is refused.
#pragma once

#include <string>
#include <string_view>

namespace zephon {

inline constexpr std::string_view kLatitudeInLongitudeBox =
    "Si sta immettendo dei valori di latitudine nella casellina delle Longitudini";
inline constexpr std::string_view kLongitudeInLatitudeBox =
    "Si sta immettendo dei valori di longitudine nella casellina delle Latitudini";
inline constexpr std::string_view kArcOutOfRange =
    "Longitudine non valida: i gradi devono essere compresi fra -360 e 360";

// Degrees of arc beyond this, before "G", are refused rather than converted.
inline constexpr double kLargestArcDegrees = 360.0;

enum class CoordinateParse {
  Unchanged,  // no atlas form: the box keeps its text
  Converted,  // `text` replaces the box's text
  Refused,    // `message` is shown and the box keeps its text
};

struct CoordinateEntry {
  CoordinateParse outcome = CoordinateParse::Unchanged;
  std::string text;
  std::string_view message;
};

CoordinateEntry ParseLongitudeEntry(std::string_view typed);
CoordinateEntry ParseLatitudeEntry(std::string_view typed);

// The atlas forms of the longitude box as signed degrees.minutes of arc, east negative,
// before ParseLongitudeEntry turns them into time: "12E30" -> "-12.30", "12W30" ->
// "12.30", "-12.30G" -> "-12.30". Unchanged and Refused as ParseLongitudeEntry.
struct ArcEntry {
  CoordinateParse outcome = CoordinateParse::Unchanged;
  std::string text;        // the arc as written in degrees.minutes, when Converted
  double arc_deg_min = 0;  // and its value
  std::string_view message;
};
ArcEntry ParseLongitudeArc(std::string_view typed);

// Signed degrees.minutes of arc as hours.minutes.seconds of time (H + M/100 + S/10000),
// seconds cut after a nudge of a tenth away from zero.
double ArcDegMinToTimeHms(double arc_deg_min);

}  // namespace zephon
