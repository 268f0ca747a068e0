/*
 * Checks the converters that turn typed degree notation into the program's own number form, and
 * the table of world places. Each converter test lists rows of typed text, expected result and
 * expected text, and hands them with the converter to one shared loop. The table test calls the
 * lookup directly with signed indexes.
 */
#include "archives/coordinate_notation.h"

#include <gtest/gtest.h>

#include "archives/world_places.h"

namespace zephon {
namespace {

struct NotationRow {
  std::string typed;
  NotationResult result;
  std::string text;
};

void ExpectConversions(const std::vector<NotationRow>& rows,
                       NotationConversion (*convert)(std::string_view)) {
  for (const NotationRow& row : rows) {
    const NotationConversion actual = convert(row.typed);
    EXPECT_EQ(static_cast<int>(actual.result), static_cast<int>(row.result)) << "typed " << row.typed;
    // For an Unchanged row the text is not compared, so its empty string is a filler and not an
    // expected value.
    if (row.result != NotationResult::Unchanged) {
      EXPECT_EQ(actual.text, row.text) << "typed " << row.typed << ": expected \"" << row.text
                                       << "\", actual \"" << actual.text << "\"";
    }
  }
}

// Degrees become time at four minutes per degree, written h.mmss: 9.11G is 9 degrees 11 minutes,
// so 36 minutes plus 44 seconds, or .3644. W gives a positive value and E a negative one, while G
// keeps the typed sign. A positive result starts with a blank where the minus would stand. After a
// single letter the minutes need two digits, so 12W3 and 12W300 stay as typed.
TEST(CoordinateNotationTest, Longitudes) {
  using R = NotationResult;
  const std::string warning(kLatitudeInLongitudeWarning);
  ExpectConversions(
      {
          {"12W3", R::Unchanged, ""},       {"12W30", R::Converted, " .5"},
          {"12w30", R::Converted, " .5"},   {"12.30G", R::Converted, " .5"},
          {"12,30g", R::Converted, " .5"},  {"12E30", R::Converted, "-.5"},
          {"-12.30G", R::Converted, "-.5"}, {"9.11G", R::Converted, " .3644"},
          {"12G", R::Converted, " .48"},    {"2.2G", R::Converted, " .092"},
          {"150G", R::Converted, " 10"},    {"G", R::Converted, " 0"},
          {"12W5", R::Unchanged, ""},       {"12W05", R::Converted, " .482"},
          {"12W300", R::Unchanged, ""},     {"12.75G", R::Converted, " .53"},
          {"12WE3", R::Converted, "-.48"},  {"-0.50", R::Unchanged, ""},
          {"41N", R::WrongLetter, warning}, {"41N5", R::WrongLetter, warning},
          {"33s", R::WrongLetter, warning},
      },
      ConvertLongitudeNotation);
}

TEST(CoordinateNotationTest, Latitudes) {
  using R = NotationResult;
  const std::string warning(kLongitudeInLatitudeWarning);
  ExpectConversions(
      {
          {"41N55", R::Converted, "41.55"}, {"33s52", R::Converted, "-33.52"},
          {"41N5", R::Unchanged, ""},       {"41.55G", R::Unchanged, ""},
          {"41E", R::WrongLetter, warning}, {"12w", R::WrongLetter, warning},
      },
      ConvertLatitudeNotation);
}

// The indexes run from -38 to 38, and one step beyond either end gives no place. A place may fill
// two neighbouring indexes, so its name does not identify the index.
TEST(WorldPlacesTest, TheTableAsWritten) {
  EXPECT_FALSE(WorldPlaceAt(-39));
  EXPECT_FALSE(WorldPlaceAt(39));
  EXPECT_EQ(WorldPlaceAt(-38)->place, "Isole Samoa Occid.");
  EXPECT_EQ(WorldPlaceAt(-36)->place, WorldPlaceAt(-35)->place);
  EXPECT_EQ(WorldPlaceAt(-3)->longitude, "00");
  const WorldPlace rome = *WorldPlaceAt(0);
  EXPECT_EQ(std::string(rome.place) + std::string(rome.zone) + std::string(rome.longitude) +
                std::string(rome.latitude),
            "Roma-1-.541.55");
  EXPECT_EQ(WorldPlaceAt(2)->place, "Corf\xF9");
  const WorldPlace fiji = *WorldPlaceAt(38);
  EXPECT_EQ(std::string(fiji.place) + " " + std::string(fiji.zone) + " " + std::string(fiji.longitude) +
                " " + std::string(fiji.latitude),
            "Isole Fidji -12 -11.54 -18.08");
}

}  // namespace
}  // namespace zephon
