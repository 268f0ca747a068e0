/*
 * Turns typed atlas coordinates into the program's number texts. Each parser normalises the text,
 * refuses the letters of the other axis, then looks for a compass letter with exactly two
 * characters after it. Longitude passes through one signed arc form ending in G, which
 * ParseLongitudeArc checks for range and ParseLongitudeEntry converts to time; latitude is a pure
 * text change, its letter becoming the point.
 */
#include "common/coordinate_entry.h"

#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"

namespace zephon {
namespace {

// Commas made points, blanks trimmed at both ends, letters upper-cased.
std::string Normalised(std::string_view typed) { return UpperCase1252(TrimBlanks(ReplaceCommaWithDot(typed))); }

bool Holds(const std::string& s, char letter) { return s.find(letter) != std::string::npos; }

// True when the first `letter` of s is followed by exactly two characters.
bool LetterBeforeTwoCharacters(const std::string& s, char letter) {
  const std::size_t at = s.find(letter);
  return at != std::string::npos && at + 3 == s.size();
}

std::string ReplacedAll(std::string s, char letter, char by) {
  for (char& c : s)
    if (c == letter) c = by;
  return s;
}

CoordinateEntry Converted(std::string text) {
  return {CoordinateParse::Converted, std::move(text), {}};
}
CoordinateEntry Refused(std::string_view message) { return {CoordinateParse::Refused, {}, message}; }

}  // namespace

double ArcDegMinToTimeHms(double arc_deg_min) {
  const double degrees = Fix(arc_deg_min);
  const double minutes_fraction = arc_deg_min - degrees;
  // Sixty times the degrees plus the minutes gives minutes of arc, and 900 of them (15 degrees)
  // make an hour: 12.30 is 750 / 900 of an hour, or 50 minutes.
  const double hours = (60 * degrees + 100 * minutes_fraction) / 900;
  const double whole_hours = Fix(hours);
  const double minutes = 60 * (hours - Fix(hours));
  const double whole_minutes = Fix(minutes);
  // The tenth takes the sign of the hours, so a whole second that rounding left just short, such
  // as 55.9999999, is not cut to 55.
  const double seconds = Fix(60 * (minutes - Fix(minutes)) + 0.1 * Sgn(hours));
  return whole_hours + whole_minutes / 100 + seconds / 10000;
}

ArcEntry ParseLongitudeArc(std::string_view typed) {
  std::string s = Normalised(typed);
  if (Holds(s, 'N') || Holds(s, 'S')) return {CoordinateParse::Refused, {}, 0, kLatitudeInLongitudeBox};
  if (Holds(s, 'W') && LetterBeforeTwoCharacters(s, 'W')) {
    s = ReplacedAll(s, 'W', '.');
    if (s.back() != 'G') s += 'G';
  }
  if (Holds(s, 'E') && LetterBeforeTwoCharacters(s, 'E')) {
    // 12E30 becomes -12.30G and from here on is handled like a typed signed arc.
    s = "-" + ReplacedAll(s, 'E', '.');
    if (s.back() != 'G') s += 'G';
  }
  // Text without a closing G is left as typed. The empty test must come first, since back() needs
  // a character.
  if (s.empty() || s.back() != 'G') return {};
  s.pop_back();
  const std::optional<double> arc = ReadFiniteNumber(s);
  if (!arc || std::fabs(*arc) > kLargestArcDegrees) return {CoordinateParse::Refused, {}, 0, kArcOutOfRange};
  return {CoordinateParse::Converted, std::move(s), *arc, {}};
}

CoordinateEntry ParseLongitudeEntry(std::string_view typed) {
  const ArcEntry arc = ParseLongitudeArc(typed);
  switch (arc.outcome) {
    case CoordinateParse::Unchanged: return {};
    case CoordinateParse::Refused: return Refused(arc.message);
    case CoordinateParse::Converted: break;
  }
  return Converted(NumberText(ArcDegMinToTimeHms(arc.arc_deg_min)));
}

CoordinateEntry ParseLatitudeEntry(std::string_view typed) {
  const std::string s = Normalised(typed);
  if (Holds(s, 'E') || Holds(s, 'W')) return Refused(kLongitudeInLatitudeBox);
  if (LetterBeforeTwoCharacters(s, 'N')) return Converted(ReplacedAll(s, 'N', '.'));
  if (LetterBeforeTwoCharacters(s, 'S')) return Converted("-" + ReplacedAll(s, 'S', '.'));
  return {};
}

}  // namespace zephon
