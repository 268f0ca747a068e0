/*
 * Checks which paragraphs the child report selects for a chart, how its fixed Moon passage is
 * filled in, and how its drawn variants follow the generator's state. The table works on altered
 * charts and orbs and matches paragraph markers. The generator lives in the fixture and is shared
 * by successive reports in one test, so the order of reports decides the later draws. A final
 * comparison covers one whole report.
 */
#include "reports/natal/child_report.h"

#include <gtest/gtest.h>

#include "natal_fixture.h"
#include "reports/natal/portrait_report.h"

namespace zephon {
namespace {

using testing::EqualHouses;
using testing::Moved;
using testing::MovedWithOrb;
using testing::Orbs;
using testing::ReportCase;
using testing::TestChart;

using ChildReportTest = testing::ReportTest<testing::kChildLibraries, MenuProgram::ProgBambino>;

constexpr testing::MarkedIn C{".12"};

TEST_F(ChildReportTest, SectionsChosenByTheChart) {
  // The Sun's sign picks the BBSO library and the Ascendant's sign the number, counted with the
  // Sun's own sign left out: Ariete with Pesci gives 12 - 1 = 11. When both signs agree there is
  // no such entry, and BIDEMSOA 1 takes its place.
  const ReportCase cases[] = {
      {"Sun and Ascendant in one sign: no Sun-sign library",
       [](TestChart&, Orbs&) {},
       {{C("BIDEMSOA", 1), C("BSOCASA", 1)}}},
      {"Sun in Leone, Ascendant in Ariete", Moved(1, 130),
       {{C("BBSOLe", 1), C("BSOCASA", 5)}}},
      {"Sun in Ariete, Ascendant in Pesci", [](TestChart& c, Orbs&) { c.houses = EqualHouses(335); },
       {{C("BBSOAr", 11)}}},
      {"Sun in Capricorno", Moved(1, 280), {{C("BBSOCP", 1)}}},
      {"Sun in Acquario", Moved(1, 310), {{C("BBSOAC", 1)}}},
      {"Sun in Cancro", Moved(1, 100), {{C("BBSOCa", 1)}}},
      {"Ascendant in Toro", [](TestChart& c, Orbs&) { c.houses = EqualHouses(35); },
       {{C("BSEGASC", 1), C("BSEGASC", 3)}}},
      {"Mars in Scorpione in house 5",
       [](TestChart& c, Orbs&) {
         // Mars gets two numbers from one library: sign plus 1, then house plus 13. 220 degrees is
         // in the eighth sign and on the fifth cusp (100 + 4 * 30), giving 9 and 18, so a cusp
         // belongs to the house it opens.
         c.points[5] = 220;
         c.houses = EqualHouses(100);
       },
       {{C("BMACASA", 1), C("BMACASA", 9), C("BMACASA", 18), C("BINTASP", 1)}}},
      {"three planets in house 10",
       [](TestChart& c, Orbs&) {
         // With the first cusp at 5, the tenth house runs from 275 to 305 and holds both of these
         // points.
         c.points[8] = 280;
         c.points[9] = 300;
       },
       {{C("BPIANANG", 1), C("BCASAFOR", 10)}}},
      {"Sun, Moon and Venus in Gemelli",
       [](TestChart& c, Orbs&) {
         // All three lie between 60 and 90, the third sign, and sign groups are numbered from 12:
         // 12 + 3 = 15.
         c.points[1] = 65;
         c.points[2] = 70;
         c.points[4] = 75;
       },
       {{C("bsegnfor", 15)}}},
      {"Jupiter, Saturn and Uranus in one sign: no sign stellium",
       [](TestChart& c, Orbs&) {
         // The seventh house spans 185 to 215, so the three planets share it and select BCASAFOR
         // 7.
         c.points[6] = 200;
         c.points[7] = 205;
         c.points[8] = 210;
       },
       {{C("BCASAFOR", 7)}},
       {C("bsegnfor", 19)}},
      {"Moon opposite the Ascendant: contact, no aspect",
       MovedWithOrb(2, 185, 9, 3),
       {{C("BPIANANG", 1), C("BPIANANG", 23)}},
       {C("aspetti", 30)}},
      {"Sun conjunct the Ascendant: contact and harmonious aspect",
       MovedWithOrb(1, 6, 1, 3),
       {{C("BPIANANG", 1), C("BPIANANG", 2)}, {C("BINTASP", 1), C("aspetti", 9)}}},
      {"Mars conjunct Saturn: tense", MovedWithOrb(7, 141, 1, 3),
       {{C("BINTASP", 1), C("aspetti", 84)}}},
      {"house shift +1 from 359.5", [](TestChart& c, Orbs& orbs) {
         // The shift moves 359.5 to 0.5 across the first cusp, so the Sun is read in house 1
         // instead of house 12.
         c.houses = EqualHouses(0);
         c.points[1] = 359.5;
         orbs[10] = 1;
       },
       {{C("BSOCASA", 1)}}},
      {"house shift -1 (\"N\") from 0.5", [](TestChart& c, Orbs& orbs) {
         // The opposite shift carries 0.5 below zero, which must wrap to 359.5 and house 12.
         c.houses = EqualHouses(0);
         c.points[2] = 0.5;
         orbs[10] = -1;
       },
       {{C("BLUCASA", 12)}}},
      // Fault guarded: a Mars without a house selected the bare offset, paragraph 13.
      {"Mars without a house gets no house paragraph", [](TestChart& c, Orbs&) { c.houses.fill(100); },
       {{C("BMACASA", 1), C("BMACASA", 6), C("BINTASP", 1)}},
       {C("BMACASA", 13)}},
  };
  CheckCases(WriteChildReport, cases);
}

TEST_F(ChildReportTest, TheFixedMoonPassageNamesTheMoonSign) {
  const std::vector<std::string> lines = Compose(WriteChildReport, testing::SpreadChart(), testing::OrbsOff());
  // The run ties the passage to its neighbours: the Ascendant paragraph before it, the Moon-sign
  // paragraph after it. Toro appears both as a word and as the number 2 of BSEGLUN. The doubled
  // spaces are part of the expected text.
  EXPECT_TRUE(testing::ContainsRun(
      lines, {C("BSEGASC", 2), "   La   collocazione  della Luna al momento della nascita del suo",
              "bambino e' la terza variabile piu' importante, insieme al Sole ed", "all'Ascendente.",
              "   Essa  offre indicazioni preziose, non tanto sulla personalita'",
              "manifesta  o  sul  comportamento, quanto sulla  sensibilita' piu'",
              "profonda e sul rapporto con la figura materna.",
              "   Nel caso in esame, al momento della nascita del  suo  bambino,",
              "sappiamo  che l'Astro della notte era situato in Toro.", "", C("BSEGLUN", 2), C("BPIANANG", 1)}));
}

// The child report does not seed: the first one after start draws from the fixed
// initial state, a later one continues where a seeded portrait left the sequence.
TEST_F(ChildReportTest, DrawsWithoutSeeding) {
  // Draws must be repeated in the report's order, interlude out of 4 before closing out of 3,
  // since each one advances the sequence.
  VariantGenerator fresh;
  const int interlude = fresh.ChooseVariant(4);
  const int closing = fresh.ChooseVariant(3);
  const std::vector<std::string> lines = Compose(WriteChildReport, testing::SpreadChart(), testing::OrbsOff());
  EXPECT_TRUE(testing::ContainsRun(lines, {C("BPIANANG", 1), C("BINTERM", interlude), C("BIDEMSOA", 1)}));
  EXPECT_TRUE(testing::ContainsRun(lines, {C("BINTASP", 1), C("BFINE", closing)}));
  EXPECT_EQ(lines.back(), C("BFINE", closing));

  // A fixed clock makes the portrait's seed repeatable, so the second generator below can reach
  // the same state.
  state.variants.SetClock([] { return 500; });
  session->ExpectMessage("Mancano i file");  // the portrait's libraries are not here
  Compose(WritePortraitReport, testing::SpreadChart(), testing::OrbsOff());
  VariantGenerator after_portrait;
  after_portrait.SetClock([] { return 500; });
  after_portrait.SeedFromClock();
  // These are the portrait's own draws, in order; they happen even though its libraries are
  // missing. If the portrait gains, loses or reorders a draw, this list must change with it.
  for (int count : {10, 4, 6, 6, 6}) after_portrait.ChooseVariant(count);
  const std::vector<std::string> next = Compose(WriteChildReport, testing::SpreadChart(), testing::OrbsOff());
  // The next draw out of 4 is the child report's interlude, which matches only if that report
  // continues the sequence without reseeding.
  EXPECT_TRUE(testing::ContainsLine(next, C("BINTERM", after_portrait.ChooseVariant(4))));
}

TEST_F(ChildReportTest, WholeReportOfAFixedChart) {
  // Variants in this report are drawn too, so a change in the number or order of draws can alter
  // the text compared here.
  testing::CompareWithGolden("child_18", Compose(WriteChildReport, testing::GoldenChart(), testing::OrdinaryOrbs()));
}

}  // namespace
}  // namespace zephon
