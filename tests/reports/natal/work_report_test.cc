/*
 * Checks the paragraphs the work report chooses for the Sun and Ascendant, the angles, the house
 * cusps, the planets and their aspects. The case table changes SpreadChart a little at a time and
 * looks for runs of marker lines, or for lines that must be absent. One test then fixes the full
 * sequence for the unchanged chart, and the last compares a golden report.
 */
#include "reports/natal/work_report.h"

#include <gtest/gtest.h>

#include "natal_fixture.h"

namespace zephon {
namespace {

using testing::EqualHouses;
using testing::Marked;
using testing::Moved;
using testing::MovedWithOrb;
using testing::Orbs;
using testing::ReportCase;
using testing::TestChart;

using WorkReportTest = testing::ReportTest<testing::kWorkLibraries, MenuProgram::ProgLavoro>;

TEST_F(WorkReportTest, SectionsChosenByTheChart) {
  // sole_asc is numbered 12 x (Sun sign - 1) + Ascendant sign: the Sun in Pisces with Aries rising
  // gives 12 x 11 + 1 = 133. The aspect numbers expected below leave 1 when divided by 3 for a
  // sextile or trine, 2 for a square and 0 for a conjunction.
  const ReportCase cases[] = {
      {"Sun and Ascendant in Aries", [](TestChart&, Orbs&) {},
       {{Marked("premessa.la1", 1), Marked("sole_asc.LA1", 1), Marked("premessa.la1", 2)}}},
      {"Sun in Pisces, Ascendant in Aries", Moved(1, 350),
       {{Marked("sole_asc.LA1", 133)}}},
      {"Sun and Ascendant in Pisces",
       [](TestChart& c, Orbs&) {
         c.points[1] = 350;
         // The first cusp at 335 puts the Ascendant in Pisces as well, which gives the last pair,
         // 132 + 12 = 144.
         c.houses = EqualHouses(335);
       },
       {{Marked("sole_asc.LA1", 144)}}},
      {"Sun-Moon sextile in the Moon's section",
       MovedWithOrb(2, 80, 4, 1),
       {{Marked("Luna.la1", 3), Marked("Luna.la1", 15), Marked("aspetti.la1", 1)}}},
      {"Sun-Moon conjunction",
       MovedWithOrb(2, 22, 1, 3),
       {{Marked("Luna.la1", 1), Marked("Luna.la1", 13), Marked("aspetti.la1", 3)}}},
      {"Mercury-Jupiter trine in Mercury's section",
       MovedWithOrb(6, 200, 6, 1),
       {{Marked("Mercurio.la1", 3), Marked("Mercurio.la1", 15), Marked("aspetti.la1", 76)}}},
      {"Jupiter-Pluto square in Jupiter's section",
       [](TestChart& c, Orbs& orbs) {
         c.points[10] = 260;
         // At its usual 260 Neptune would square Jupiter at 170 too; 265 is 95 degrees away,
         // outside the orb of 1. Mercury at 80 also squares Jupiter, but that pair does not appear
         // in Jupiter's section, which the run shows to hold the Pluto square alone.
         c.points[9] = 265;
         orbs[5] = 1;
       },
       {{Marked("Giove.la1", 6), Marked("aspetti.la1", 179), Marked("Saturno.la1", 7)}}},
      {"house shift +1 from 359.5: the house moves, the sign stays",
       [](TestChart& c, Orbs& orbs) {
         c.houses = EqualHouses(0);
         // Unshifted, the Sun is in house 12. The shift takes it past 360 to 0.5, in house 1, so
         // Sole.la1 1 is expected, while sole_asc 133 still counts it in Pisces.
         c.points[1] = 359.5;
         orbs[10] = 1;
       },
       {{Marked("sole_asc.LA1", 133)}, {Marked("premessa.la1", 3), Marked("Sole.la1", 1)}}},
      {"house shift -1 (\"N\") from 0.5",
       [](TestChart& c, Orbs& orbs) {
         c.houses = EqualHouses(0);
         c.points[2] = 0.5;
         // Takes the Moon from 0.5 back to 359.5, in house 12: Luna 12 + 12 = 24, after Luna 1 for
         // its unchanged sign, Aries.
         orbs[10] = -1;
       },
       {{Marked("Luna.la1", 1), Marked("Luna.la1", 24)}}},
      {"Mars 3 degrees from the Ascendant is dominant",
       MovedWithOrb(5, 8, 1, 8),
       {{Marked("premessa.la1", 2), Marked("dominant.la1", 5), Marked("cusp_dec.la1", 10), Marked("cusp_ses.LA1", 6),
         Marked("premessa.la1", 3)},
        {Marked("Marte.la1", 1), Marked("Giove.la1", 6)}},
       {Marked("Marte.la1", 13)}},
      {"Mars 6 degrees from the Ascendant is not",
       MovedWithOrb(5, 11, 1, 8),
       {{Marked("premessa.la1", 2), Marked("cusp_dec.la1", 10)}, {Marked("Marte.la1", 1), Marked("Marte.la1", 13)}}},
      {"Saturn on the Midheaven: its tenth-house paragraph, no cusp paragraphs",
       MovedWithOrb(7, 271, 1, 4),
       {{Marked("premessa.la1", 2), Marked("dominant.la1", 7), Marked("Saturno.la1", 10), Marked("premessa.la1", 3)}},
       {Marked("cusp_dec.la1", 10), Marked("cusp_ses.LA1", 6), Marked("Saturno.la1", 9)}},
      {"Venus opposite the Ascendant at 178 is marked",
       MovedWithOrb(4, 183, 9, 8),
       {{Marked("premessa.la1", 2), Marked("dominant.la1", 4)}, {Marked("Venere.la1", 7), Marked("Marte.la1", 5)}},
       {Marked("Venere.la1", 18)}},
      {"Venus opposite the Ascendant at 173 is not",
       MovedWithOrb(4, 178, 9, 8),
       {{Marked("Venere.la1", 6), Marked("Venere.la1", 18)}},
       {Marked("dominant.la1", 4)}},
      {"a planet opposite the Midheaven is never marked",
       MovedWithOrb(7, 95, 9, 8),
       {{Marked("Saturno.la1", 4)}},
       {Marked("dominant.la1", 7)}},
      // Fault guarded: the Moon to Mars without a house selected the bare offset, 12.
      {"planets without a house get no house paragraph", [](TestChart& c, Orbs&) { c.houses.fill(100); },
       {{Marked("premessa.la1", 3), Marked("Luna.la1", 2), Marked("Mercurio.la1", 3), Marked("Venere.la1", 4),
         Marked("Marte.la1", 5), Marked("premessa.la1", 4)}},
       {Marked("Luna.la1", 12), Marked("Marte.la1", 12)}},
      // Fault guarded: a sixth cusp raised to 360 had no sign and selected nothing.
      {"sixth cusp of 360 in Ariete",
       [](TestChart& c, Orbs&) {
         // Set by hand because EqualHouses wraps and cannot yield 360. It must count as 0 degrees
         // of Aries, hence cusp_ses 1.
         c.houses[6] = 360;
         c.houses[7] = 20;
       },
       {{Marked("cusp_dec.la1", 10), Marked("cusp_ses.LA1", 1)}}},
  };
  // The cases near the angles show that being dominant takes more than an aspect within orb: with
  // an orb of 8, Mars counts at 3 degrees from the Ascendant but not at 6, and Venus at 2 degrees
  // from exact opposition but not at 7. Saturn at 271 lies in house 9, yet on the Midheaven it
  // takes the tenth house's paragraph in place of the cusp paragraphs.
  CheckCases(WriteWorkReport, cases);
}

TEST_F(WorkReportTest, AChartWithoutPlanetsOnTheAnglesReadsInOrder) {
  const std::vector<std::string> lines = Compose(WriteWorkReport, testing::SpreadChart(), testing::OrbsOff());
  // The Moon, Mercury, Venus and Mars print a sign paragraph and then 12 + house, so the Moon
  // gives 2 and 14. The Sun and the planets from Jupiter on print one paragraph, by house.
  // Comparing the whole list also catches extra lines, which a search for runs would miss.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       Marked("premessa.la1", 1), Marked("sole_asc.LA1", 1), Marked("premessa.la1", 2),
                       Marked("cusp_dec.la1", 10), Marked("cusp_ses.LA1", 6), Marked("premessa.la1", 3),
                       Marked("Sole.la1", 1), Marked("Luna.la1", 2), Marked("Luna.la1", 14),
                       Marked("Mercurio.la1", 3), Marked("Mercurio.la1", 15), Marked("Venere.la1", 4),
                       Marked("Venere.la1", 16), Marked("Marte.la1", 5), Marked("Marte.la1", 17),
                       Marked("Giove.la1", 6), Marked("Saturno.la1", 7), Marked("Urano.la1", 8),
                       Marked("Nettuno.la1", 9), Marked("Plutone.la1", 10), Marked("premessa.la1", 4)}));
}

TEST_F(WorkReportTest, WholeReportOfAFixedChart) {
  testing::CompareWithGolden("work_15", Compose(WriteWorkReport, testing::GoldenChart(), testing::OrdinaryOrbs()));
}

}  // namespace
}  // namespace zephon
