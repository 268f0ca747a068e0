/*
 * Turns the notations typed for longitude and latitude into the program's numbers. Each converter
 * normalises the text, refuses a letter of the other axis, and only then looks for its own letter.
 * Longitudes pass through a degrees form ending in G before they become time; latitudes just trade
 * the letter for a point and, in the south, gain a minus.
 */
#include "archives/coordinate_notation.h"

#include <algorithm>

#include "archives/archive_files.h"
#include "common/number_text.h"
#include "common/numeric.h"

namespace zephon {
namespace {

std::string NormalForm(std::string_view text) { return ToUpperText(TrimBlanks(ReplaceCommaWithDot(text))); }

// The letter's first occurrence stands two places before the end: 12W30 but not 12W5.
bool LetterBeforeTwoCharacters(const std::string& text, char letter) {
  // Waiting for both minute characters keeps a half-typed value from being converted too early.
  const std::size_t at = text.find(letter);
  return at != std::string::npos && at + 3 == text.size();
}

std::string Replaced(std::string text, char letter, char by) {
  std::replace(text.begin(), text.end(), letter, by);
  return text;
}

std::string WithDegreesMark(std::string text) {
  if (text.empty() || text.back() != 'G') text += 'G';
  return text;
}

}  // namespace

double ArcDegMinToTimeHms(double deg_min) {
  const double arc_minutes = 60 * Fix(deg_min) + 100 * FractionalPart(deg_min);
  const double hours = arc_minutes / 900;
  const double minutes = Fix(60 * FractionalPart(hours));
  // The tenth of a second takes up the rounding of the arithmetic.
  const double seconds = Fix(60 * FractionalPart(60 * FractionalPart(hours)) + 0.1 * Sgn(hours));
  return Fix(hours) + minutes / 100 + seconds / 10000;
}

NotationConversion ConvertLongitudeNotation(std::string_view box_text) {
  std::string text = NormalForm(box_text);
  if (text.find_first_of("NS") != std::string::npos)
    return {NotationResult::WrongLetter, std::string(kLatitudeInLongitudeWarning)};
  if (LetterBeforeTwoCharacters(text, 'W')) text = WithDegreesMark(Replaced(text, 'W', '.'));
  // East is negative: 12E30 becomes -12.30G here and -.5 below.
  if (LetterBeforeTwoCharacters(text, 'E'))
    text = WithDegreesMark("-" + TrimBlanks(Replaced(text, 'E', '.')));
  if (text.empty() || text.back() != 'G') return {};
  text.pop_back();
  return {NotationResult::Converted, NumberText(ArcDegMinToTimeHms(ReadNumber(text)))};
}

NotationConversion ConvertLatitudeNotation(std::string_view box_text) {
  const std::string text = NormalForm(box_text);
  if (text.find_first_of("WE") != std::string::npos)
    return {NotationResult::WrongLetter, std::string(kLongitudeInLatitudeWarning)};
  // Starts as Unchanged, so 41.55 or an unfinished 41N5 stays as typed.
  NotationConversion conversion;
  if (LetterBeforeTwoCharacters(text, 'N')) conversion = {NotationResult::Converted, Replaced(text, 'N', '.')};
  if (LetterBeforeTwoCharacters(text, 'S'))
    conversion = {NotationResult::Converted, "-" + TrimBlanks(Replaced(text, 'S', '.'))};
  return conversion;
}

}  // namespace zephon
