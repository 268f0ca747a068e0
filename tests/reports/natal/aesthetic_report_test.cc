/*
 * Composes the aesthetic report for small charts and looks for the library paragraphs it selects.
 * An expected paragraph is a marker made of a library name and a number, so the table checks
 * choice and order rather than prose. A case adjusts a few points, cusps or orbs, then lists
 * markers that must follow one another and, optionally, markers that must be absent. Separate
 * tests pin the closing lines, a drawn variant and one complete report.
 */
#include "reports/natal/aesthetic_report.h"

#include <gtest/gtest.h>

#include "natal_fixture.h"

namespace zephon {
namespace {

using testing::EqualHouses;
using testing::Marked;
using testing::MovedWithOrb;
using testing::Orbs;
using testing::ReportCase;
using testing::TestChart;

using AestheticReportTest = testing::ReportTest<testing::kAestheticLibraries, MenuProgram::ProgEstetica>;

constexpr testing::MarkedIn E{".es1"};

TEST_F(AestheticReportTest, SectionsChosenByTheChart) {
  // Points are indexed 1 Sun, 2 Moon, 3 Mercury, 4 Venus, 5 Mars, 6 Jupiter, 7 Saturn, 8 Uranus
  // and 10 Pluto, with longitudes in degrees from the start of Aries.
  const ReportCase cases[] = {
      {"Sun and Ascendant in Aries",
       [](TestChart&, Orbs&) {},
       {{E("soleseg", 1), E("soleseg", 2), E("ascend", 1), E("ascend", 2), E("ascend", 14), E("ascend", 16),
         E("LUVE", 2), E("LUVE", 16)}}},
      {"Sun in Leo, Ascendant in Cancer: water and fire",
       [](TestChart& c, Orbs&) {
         c.points[1] = 130;
         // The Ascendant's paragraph is its sign number plus 1: 95 degrees lies in Cancer, the
         // fourth sign, which gives ascend 5.
         c.houses = EqualHouses(95);
       },
       {{E("ascend", 1), E("ascend", 5), E("ascend", 20), E("LUVE", 2)}}},
      {"Sun in Taurus, Ascendant in Aquarius",
       [](TestChart& c, Orbs&) {
         c.points[1] = 40;
         c.houses = EqualHouses(305);
       },
       {{E("ascend", 12), E("ascend", 23)}}},
      {"Sun in Aquarius, Ascendant in Taurus",
       [](TestChart& c, Orbs&) {
         // Swapping the two signs of the previous case changes the Ascendant paragraph from 12 to
         // 3 but keeps ascend 23, so the pairing paragraph does not depend on which sign holds the
         // Sun.
         c.points[1] = 310;
         c.houses = EqualHouses(35);
       },
       {{E("ascend", 3), E("ascend", 23)}}},
      {"Moon in Pisces, Venus in Aries",
       [](TestChart& c, Orbs&) {
         c.points[2] = 340;
         c.points[4] = 10;
       },
       {{E("LUVE", 12), E("LUVE", 13)}}},
      {"Moon conjunct Saturn: tense",
       MovedWithOrb(7, 50.7, 1, 1),
       {{E("ASPETTI", 36), E("ASPETTI", 133)}}},
      {"Mercury conjunct Jupiter: harmonious",
       MovedWithOrb(6, 80.2, 1, 1),
       {{E("ASPETTI", 51), E("ASPETTI", 133)}}},
      {"Venus trine the Ascendant, collected with the angle",
       [](TestChart& c, Orbs& orbs) {
         c.points[4] = 124.5;  // degree 125, 120 from the Ascendant's 5
         orbs[6] = 0;
       },
       {{E("ASPETTI", 63)}}},
      {"the Sun at 359.5 takes position 1",
       [](TestChart& c, Orbs& orbs) {
         // 359.5 counts as degree 360, and the Sun is taken one further, which wraps to 1. The
         // Moon at 0.5 is also degree 1, so even an orb of 0 finds the conjunction.
         c.points[1] = 359.5;
         c.points[2] = 0.5;
         orbs[1] = 0;
       },
       {{E("ASPETTI", 1)}}},
      {"the Sun one degree further than Mercury at the same longitude",
       [](TestChart& c, Orbs& orbs) {
         c.points[1] = 10.2;
         c.points[3] = 10.2;
         // The Sun's extra degree leaves a gap of 1 here, so an orb of 0 rejects a conjunction
         // that the equal longitudes would suggest.
         orbs[1] = 0;
       },
       {{E("CASE", 4)}},
       {E("ASPETTI", 3)}},
      {"the Sun and Venus keep only a conjunction",
       [](TestChart& c, Orbs& orbs) {
         c.points[1] = 10.2;
         c.points[4] = 39.4;
         // The two are 29.2 degrees apart, within 2 of a 30-degree aspect, yet no paragraph may
         // appear for this pair.
         orbs[2] = 2;
       },
       {{E("CASE", 1)}},
       {E("ASPETTI", 5), E("ASPETTI", 6)}},
      {"opposite the Ascendant at 180: dominant, not collected",
       MovedWithOrb(5, 184.5, 9, 5),
       {{E("DOMINANT", 8), E("CASE", 1)}},
       {E("ASPETTI", 77), E("ASPETTI", 78), E("DOMINANT", 3)}},
      {"opposite the Ascendant at 176: not dominant",
       MovedWithOrb(5, 180.5, 9, 5),
       {{E("LUVE", 16), E("CASE", 1)}},
       {E("ASPETTI", 78), E("DOMINANT", 8)}},
      {"Jupiter 7 degrees from the Midheaven: dominant and collected",
       MovedWithOrb(6, 281.5, 1, 8),
       {{E("DOMINANT", 9), E("CASE", 1)}, {E("ASPETTI", 103), E("ASPETTI", 133)}}},
      {"Mars and Saturn dominant",
       [](TestChart& c, Orbs& orbs) {
         // A dominant planet's paragraph is its index plus 3: Mars gives 8 and Saturn 10. DOMINANT
         // 3 opens the section when there are several, which is why the single-planet case above
         // requires its absence.
         c.points[5] = 5.5;
         c.points[7] = 274.5;
         orbs[1] = 2;
       },
       {{E("LUVE", 16), E("DOMINANT", 3), E("DOMINANT", 8), E("DOMINANT", 10), E("CASE", 1)}}},
      {"no dominant planet",
       [](TestChart&, Orbs&) {},
       {{E("LUVE", 16), E("CASE", 1)}}},
      {"Moon in the sixth house, Pluto in the twelfth",
       [](TestChart& c, Orbs&) {
         // House paragraphs are the planet's index plus 1, 11 or 21 for the first, sixth or
         // twelfth house. The Moon at 160 gives 11 + 2 = 13 and Pluto at 340 gives 21 + 10 = 31.
         // The Sun and Jupiter are moved away because they would otherwise add paragraphs of their
         // own.
         c.points[1] = 40;
         c.points[2] = 160;
         c.points[6] = 190;
         c.points[10] = 340;
       },
       {{E("CASE", 1), E("CASE", 13), E("CASE", 31), E("ASPETTI", 133)}}},
      {"no planet in the first, sixth or twelfth house",
       [](TestChart& c, Orbs&) {
         c.points[1] = 40;
         c.points[6] = 190;
       },
       {{E("CASE", 1), E("ASPETTI", 133)}}},
      {"the house shift is not used",
       MovedWithOrb(1, 359.5, 10, 1),
       {{E("CASE", 1), E("CASE", 22), E("CASE", 17)}}},
      // Fault guarded: the closing paragraph was 121, the number of the harmonious
      // Saturn-Uranus aspect; it is 133, after the 132 of the aspects.
      {"Saturn trine Uranus, then the closing paragraph",
       MovedWithOrb(8, 320, 6, 0),
       {{E("ASPETTI", 121), E("ASPETTI", 133)}}},
  };
  // The table runs against a single report function, so a new selection rule needs only a new row.
  CheckCases(WriteAestheticReport, cases);
}

TEST_F(AestheticReportTest, AChartWithoutAspectsClosesWithParagraph133Alone) {
  const std::vector<std::string> lines = Compose(WriteAestheticReport, testing::SpreadChart(), testing::OrbsOff());
  // A fatal assertion is needed, because end() - 4 on a shorter vector would be undefined
  // behaviour.
  ASSERT_GE(lines.size(), 4u);
  // CASE 2 is the Sun in the first house (1 + 1) and CASE 17 is Jupiter in the sixth (11 + 6).
  // Paragraph 133 must follow them directly.
  EXPECT_EQ((std::vector<std::string>(lines.end() - 4, lines.end())),
            (std::vector<std::string>{E("CASE", 1), E("CASE", 2), E("CASE", 17), E("ASPETTI", 133)}));
}

// One dominant planet opens with one of two paragraphs, drawn without seeding.
TEST_F(AestheticReportTest, OneDominantPlanetDrawsItsOpeningFromTheRunningSequence) {
  TestChart chart = testing::SpreadChart();
  chart.points[5] = 5.5;  // Mars on the Ascendant
  Orbs orbs = testing::OrbsOff();
  orbs[1] = 2;
  // An untouched generator predicts the report's draw only while that draw is the first one the
  // report makes. An earlier draw added to the report would have to be repeated here.
  VariantGenerator fresh;
  const std::vector<std::string> lines = Compose(WriteAestheticReport, chart, orbs);
  EXPECT_TRUE(testing::ContainsRun(lines, {E("LUVE", 16), E("DOMINANT", fresh.ChooseVariant(2)), E("DOMINANT", 8)}));
}

TEST_F(AestheticReportTest, WholeReportOfAFixedChart) {
  // The comparison covers the full text and order, including passages that the table does not
  // name.
  testing::CompareWithGolden("aesthetic_16",
                             Compose(WriteAestheticReport, testing::GoldenChart(), testing::OrdinaryOrbs()));
}

}  // namespace
}  // namespace zephon
