/*
 * Checks the headings that stand above a couple's aspect paragraphs: the first point's name, a
 * phrase for the family of aspect, then the second point's name after its preposition. One test
 * holds the first point and family fixed and changes the second point, the other changes the
 * family.
 */
#include "reports/natal/couple_heading.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

using P = AspectPoint;

// The second point takes "a" with the article where Italian wants one: the Sun, the
// Moon, the angles and the node.
TEST(CoupleAspectHeading, NamesTheSecondPointWithItsPreposition) {
  struct Row {
    AspectPoint second;
    std::string_view expected;
  } rows[] = {
      {P::Sun, "   SOLE IN CONGIUNZIONE AL SOLE"},
      {P::Moon, "   SOLE IN CONGIUNZIONE ALLA LUNA"},
      {P::Mercury, "   SOLE IN CONGIUNZIONE A MERCURIO"},
      {P::Venus, "   SOLE IN CONGIUNZIONE A VENERE"},
      {P::Mars, "   SOLE IN CONGIUNZIONE A MARTE"},
      {P::Ascendant, "   SOLE IN CONGIUNZIONE ALL'ASCENDENTE"},
      {P::Midheaven, "   SOLE IN CONGIUNZIONE AL MEDIO CIELO"},
      {P::Jupiter, "   SOLE IN CONGIUNZIONE A GIOVE"},
      {P::Saturn, "   SOLE IN CONGIUNZIONE A SATURNO"},
      {P::Uranus, "   SOLE IN CONGIUNZIONE A URANO"},
      {P::Node, "   SOLE IN CONGIUNZIONE AL NODO LUNARE"},
      {P::Neptune, "   SOLE IN CONGIUNZIONE A NETTUNO"},
      {P::Pluto, "   SOLE IN CONGIUNZIONE A PLUTONE"},
  };
  // The first point stays bare ("SOLE") while the second is joined to its preposition. The
  // position in the failure text tells which row broke.
  for (const Row& row : rows)
    EXPECT_EQ(CoupleAspectHeading(P::Sun, row.second, AspectFamily::Conjunction), row.expected)
        << PositionOf(row.second);
}

// A heading gives the family and not the exact aspect, so a sextile and a trine from the Ascendant
// to Jupiter read alike.
TEST(CoupleAspectHeading, EachFamilyHasItsPhrase) {
  EXPECT_EQ(CoupleAspectHeading(P::Ascendant, P::Jupiter, AspectFamily::Harmonious),
            "   ASCENDENTE IN SESTILE, SEMISESTILE O TRIGONO A GIOVE");
  EXPECT_EQ(CoupleAspectHeading(P::Venus, P::Moon, AspectFamily::Square),
            "   VENERE IN QUADRATO O SEMIQUADRATO ALLA LUNA");
  EXPECT_EQ(CoupleAspectHeading(P::Saturn, P::Ascendant, AspectFamily::Opposition),
            "   SATURNO IN SESQUIQUADRATO O OPPOSTO ALL'ASCENDENTE");
}

}  // namespace
}  // namespace zephon
