/*
 * Checks how text typed in the longitude and latitude boxes is converted, left alone or refused.
 * Both parsers run through one helper that compares the outcome and then the text or message that
 * goes with it. A longitude becomes hours, minutes and seconds of time with west positive, while a
 * latitude stays in degrees and minutes with south negative. Letters of the wrong axis are refused
 * with a message naming the mix-up.
 */
#include "common/coordinate_entry.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

// One typed entry with the result it must give. For an unchanged entry the expected text is empty,
// since nothing was converted.
struct Case {
  const char* typed;
  CoordinateParse outcome;
  const char* text;  // the converted text, or the message shown
};

// The parser is passed as a function pointer so both boxes share these checks. A refusal is
// compared by its message and the other outcomes by their text, which lets one expected string
// serve every row.
void ExpectParses(CoordinateEntry (*parse)(std::string_view), const char* box, const Case& c) {
  const CoordinateEntry entry = parse(c.typed);
  const std::string actual =
      entry.outcome == CoordinateParse::Refused ? std::string(entry.message) : entry.text;
  EXPECT_EQ(entry.outcome, c.outcome) << box << " '" << c.typed << "'";
  EXPECT_EQ(actual, c.text) << box << " '" << c.typed << "': expected '" << c.text
                            << "', actual '" << actual << "'";
}

constexpr auto kConverted = CoordinateParse::Converted;
constexpr auto kUnchanged = CoordinateParse::Unchanged;
constexpr auto kRefused = CoordinateParse::Refused;

// Digits after the point are minutes of arc, and 15 degrees make one hour. So "12.29G" is 12
// degrees 29 minutes, times 4 is 49 minutes 56 seconds of time, written " .4956"; "12.5G" means 50
// minutes of arc, not half a degree. With W or E the minutes need two digits: "12W3" is left as
// typed.
TEST(CoordinateEntry, LongitudeForms) {
  const Case cases[] = {
      {"12W30", kConverted, " .5"},     {"12E30", kConverted, "-.5"},
      {"12e30", kConverted, "-.5"},     {"12,30g", kConverted, " .5"},
      {"12.30G", kConverted, " .5"},    {"-12.30G", kConverted, "-.5"},
      {" 12w30 ", kConverted, " .5"},   {"1W30", kConverted, " .06"},
      {"7G", kConverted, " .28"},       {"12.29G", kConverted, " .4956"},
      {"-12.29G", kConverted, "-.4956"}, {"12.5G", kConverted, " .512"},
      {"74G", kConverted, " 4.56"},     {"180G", kConverted, " 12"},
      {"15G", kConverted, " 1"},        {"G", kConverted, " 0"},
      // Minutes of time a hair below a whole number give 60 seconds.
      {"1.15G", kConverted, " .046"},   {"-1.15G", kConverted, "-.046"},
      {"12.45G", kConverted, " .506"},
      {"12W3", kUnchanged, ""},         {"-00.50", kUnchanged, ""},
      {"", kUnchanged, ""},             {"12W", kUnchanged, ""},
      {"41N55", kRefused, "Si sta immettendo dei valori di latitudine nella casellina delle Longitudini"},
      {"3s", kRefused, "Si sta immettendo dei valori di latitudine nella casellina delle Longitudini"},
  };
  for (const Case& c : cases) ExpectParses(ParseLongitudeEntry, "longitude", c);
}

// No division by 15 here: "33S52" only changes its letter into a point and a sign. One digit of
// minutes, as in "41N5", is not enough to convert.
TEST(CoordinateEntry, LatitudeForms) {
  const Case cases[] = {
      {"41N55", kConverted, "41.55"},  {"41n55", kConverted, "41.55"},
      {"4N05", kConverted, "4.05"},    {"33S52", kConverted, "-33.52"},
      {"33s5,2", kUnchanged, ""},      {"41N5", kUnchanged, ""},
      {"41,55", kUnchanged, ""},       {"41.55", kUnchanged, ""},
      {"12E30", kRefused, "Si sta immettendo dei valori di longitudine nella casellina delle Latitudini"},
      {"w", kRefused, "Si sta immettendo dei valori di longitudine nella casellina delle Latitudini"},
  };
  for (const Case& c : cases) ExpectParses(ParseLatitudeEntry, "latitude", c);
}

// An arc too large for a double before "G" was once read as 0 and silently stored as
// the Greenwich meridian. An exponent letter ends the number like any other letter, so
// "1e400G" is an arc of 1 degree.
TEST(CoordinateEntry, RefusesAnArcTooLargeInsteadOfTakingItAsZero) {
  // The 400 nines overflow a double, while -361 and 99999 are finite but lie beyond a full turn;
  // both kinds must end in the same message.
  for (const std::string& typed : {std::string(400, '9') + "G", std::string("-361G"), std::string("99999G")}) {
    const CoordinateEntry entry = ParseLongitudeEntry(typed);
    EXPECT_EQ(entry.outcome, kRefused) << typed;
    EXPECT_EQ(entry.message, kArcOutOfRange) << typed;
  }
  // A full turn is still accepted at both ends: 360 / 15 = 24 hours.
  EXPECT_EQ(ParseLongitudeEntry("360G").text, " 24");
  EXPECT_EQ(ParseLongitudeEntry("-360G").text, "-24");
  EXPECT_EQ(ParseLongitudeEntry("1e400G").text, ParseLongitudeEntry("1G").text);
}

}  // namespace
}  // namespace zephon
