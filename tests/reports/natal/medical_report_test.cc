/*
 * Checks which paragraphs the medical natal report picks from its libraries, and the few lines it
 * composes itself. A table of small changes to the spread chart covers the choices by sign, house,
 * aspect and angle; separate tests cover a planet on both angles, the rewritten line about Mars,
 * absent libraries and a whole report. Expected paragraphs are marks made from a library name and
 * a number, except in the Mars test, which writes its own library to control how many lines a
 * paragraph has.
 */
#include "reports/natal/medical_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/text_library.h"
#include "natal_fixture.h"

namespace zephon {
namespace {

using testing::EqualHouses;
using testing::Moved;
using testing::MovedWithOrb;
using testing::Orbs;
using testing::ReportCase;
using testing::TestChart;

using MedicalReportTest = testing::ReportTest<testing::kMedicalLibraries, MenuProgram::ProgMedicina>;

// Takes the library name without its extension, so M("PREMEDIC", 1) is the mark of paragraph 1 of
// PREMEDIC.MED.
constexpr testing::MarkedIn M{".MED"};

TEST_F(MedicalReportTest, SectionsChosenByTheChart) {
  // The Ascendant's sign picks the library and the Sun's sign the paragraph in it: Ascendant 335
  // (Pesci, 12) with the Sun at 40 (Toro, 2) gives AME12SOA, paragraph 2. Jupiter's paragraph in
  // AMEPIASE is 25 plus its sign: 31 for 170 in Vergine, 37 for 350 in Pesci.
  const ReportCase cases[] = {
      {"Ascendant in Pesci, Sun in Toro",
       [](TestChart& c, Orbs&) {
         c.houses = EqualHouses(335);
         c.points[1] = 40;
       },
       {{M("PREMEDIC", 1), M("AME12SOA", 2), M("AMESOSE", 1)}}},
      {"Ascendant in Vergine, Sun in Leone",
       [](TestChart& c, Orbs&) {
         c.houses = EqualHouses(155);
         c.points[1] = 130;
       },
       {{M("PREMEDIC", 1), M("AME6SOAS", 5), M("AMESOSE", 1)}}},
      {"Sun and Ascendant in Leone: the same-sign reading follows",
       [](TestChart& c, Orbs&) {
         c.houses = EqualHouses(125);
         c.points[1] = 130;
       },
       {{M("AME5SOAS", 5), M("AME1SOAS", 1), M("AMESOSE", 1)}}},
      // Fault guarded: with both in Ariete the same paragraph came out twice in a row.
      {"Sun and Ascendant in Ariete: paragraph 1 of Ariete's library once",
       [](TestChart&, Orbs&) {},
       {{M("PREMEDIC", 1), M("AME1SOAS", 1), M("AMESOSE", 1)}}},
      {"Moon in Cancro, Mars in Ariete, Jupiter in Pesci",
       [](TestChart& c, Orbs&) {
         c.points[2] = 100;
         c.points[5] = 10;
         c.points[6] = 350;
       },
       {{M("AMESOSE", 1), M("AMESOSE", 2), M("AMESOSE", 17), M("AMEPIASE", 4), M("AMEPIASE", 13),
         M("AMEPIASE", 14), M("AMEPIASE", 37)}}},
      {"Sun alone in house 6",
       [](TestChart& c, Orbs&) {
         c.points[1] = 160;
         // The spread chart has Jupiter at 170, inside house 6 (155 to 185), so it must move out
         // for the Sun to be alone there.
         c.points[6] = 190;
       },
       {{M("AMEPIASE", 32), "", "SOLE IN SESTA CASA ", "", M("6CASA", 1), M("AMESEGN2", 6)}}},
      {"neither the Sun nor a stellium in house 6",
       [](TestChart&, Orbs&) {},
       {{M("AMEPIASE", 31), M("AMESEGN2", 6), M("AMEDCASE", 5)}},
       {M("6CASA", 1), "SOLE IN SESTA CASA ", "STELLIUM IN SESTA CASA"}},
      {"Mars, Saturn and Neptune in house 6",
       [](TestChart& c, Orbs&) {
         // Three bodies make the stellium. Each of these planets then has an AMEDCASE paragraph
         // numbered one below its point: Mars 5 gives 4, Saturn 7 gives 6, Neptune 9 gives 8.
         c.points[5] = 160;
         c.points[7] = 165;
         c.points[9] = 175;
         c.points[6] = 190;
       },
       {{"", "STELLIUM IN SESTA CASA", M("6CASA", 1), M("AMESEGN2", 6), M("AMEDCASE", 4), M("AMEDCASE", 6),
         M("AMEDCASE", 8)}}},
      {"the Sun and two more in house 6",
       [](TestChart& c, Orbs&) {
         // Jupiter stays at 170 and makes the third with the Sun and Mars. The stellium line takes
         // the place of the blank that follows the Sun's line when the Sun is alone.
         c.points[1] = 160;
         c.points[5] = 165;
       },
       {{"", "SOLE IN SESTA CASA ", "E STELLIUM IN SESTA CASA", M("6CASA", 1), M("AMESEGN2", 6), M("AMEDCASE", 4),
         M("AMEDCASE", 5)}}},
      {"Moon in house 12", Moved(2, 340), {{M("AMEDCASE", 5), M("AMEDCASE", 11)}}},
      {"sixth cusp at 29 Vergine, seventh in Bilancia",
       [](TestChart& c, Orbs&) { c.houses[6] = 179; },
       {{M("AMESEGN2", 6)}}},
      {"sixth and seventh cusps in Bilancia",
       [](TestChart& c, Orbs&) { c.houses[6] = 185; c.houses[7] = 200; },
       {{M("AMEDSEGN", 7)}}},
      // Fault guarded: a sixth cusp raised to 360 had no sign and selected no paragraph.
      {"sixth cusp of 360 in Ariete",
       [](TestChart& c, Orbs&) {
         // The cusp cases read AMEDSEGN when the sixth and seventh cusps share a sign and AMESEGN2
         // when they differ, at the number of the sixth cusp's sign. Here 360 counts as 0, so both
         // cusps are in Ariete.
         c.houses[6] = 360;
         c.houses[7] = 20;
       },
       {{M("AMEDSEGN", 1)}}},
      {"Sun conjunct Venus has a library of its own",
       MovedWithOrb(4, 22, 1, 3),
       {{M("AMECON", 3)}},
       {M("AMEASP", 5)}},
      {"Sun conjunct Mars", MovedWithOrb(5, 22, 1, 3),
       {{M("AMEASP", 8)}}},
      {"Jupiter on the Ascendant, Saturn opposite the Midheaven",
       [](TestChart& c, Orbs& orbs) {
         // Jupiter is 1 degree from the Ascendant at 5, and Saturn exactly 180 from the Midheaven
         // at 275. The conjunction gives an aspect paragraph and an AMEDDOMI one; the opposition
         // to an angle gives only the latter, numbered by the planet.
         c.points[6] = 6;
         c.points[7] = 95;
         orbs[1] = orbs[9] = 3;
       },
       {{M("AMEASP", 93), M("AMEDDOMI", 6), M("AMEDDOMI", 7)}},
       {M("AMEASP", 106)}},
      {"house shift -1 (\"N\") from 0.5", [](TestChart& c, Orbs& orbs) {
         // 0.5 - 1 wraps to 359.5, in house 12 (330 to 360), so the Moon reads its paragraph for
         // that house.
         c.houses = EqualHouses(0);
         c.points[2] = 0.5;
         orbs[10] = -1;
       },
       {{M("AMEDCASE", 11)}}},
  };
  CheckCases(WriteMedicalReport, cases);
}

// Fault mended: a planet on both angles (the Ascendant and the Midheaven a few degrees
// apart, as in the far north) printed its "AMEDDOMI.MED" paragraph twice.
TEST_F(MedicalReportTest, APlanetOnBothAnglesIsReadOnce) {
  testing::TestChart chart = testing::SpreadChart();
  chart.houses[1] = 6;
  chart.houses[10] = 10;
  // 2 degrees from either angle, within the orb of 3, so both contacts are found for the one
  // planet.
  chart.points[6] = 8;  // Jupiter
  testing::Orbs orbs = testing::OrbsOff();
  orbs[1] = 3;
  const std::vector<std::string> lines = Compose(WriteMedicalReport, chart, orbs);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), M("AMEDDOMI", 6)), 1);
}

// The fourteenth line of paragraph 13 of "AMEPIASE.MED", counted within that paragraph
// (not over the report's lines), is composed from the sign of Mars.
TEST_F(MedicalReportTest, TheMarsLineReplacesTheFourteenthLineOfParagraph13) {
  // The 37 paragraphs reach up to Jupiter's highest number, 25 + 12. Each line names its paragraph
  // and its place there, so a replaced or shifted line can be seen in the report.
  auto library = [](int lines_in_13) {
    std::string text;
    for (int n = 1; n <= 37; ++n) {
      const int lines = n == 13 ? lines_in_13 : 1;
      for (int line = 1; line <= lines; ++line) text += "p" + std::to_string(n) + " r" + std::to_string(line) + "\r\n";
      text += "FINE\r\n";
    }
    return text;
  };
  testing::TestChart chart = testing::SpreadChart();
  chart.points[5] = 10;  // Mars in Ariete

  testing::WriteBytes("AMEPIASE.MED", library(15));
  // The composed line has 45 characters in nine words, so 20 spaces go into 8 gaps: two in each,
  // and a third in the first four.
  std::vector<std::string> lines = Compose(WriteMedicalReport, chart, testing::OrbsOff());
  // Justified to the 65 columns of its neighbours (it was a ragged 58 to 64).
  EXPECT_TRUE(testing::ContainsRun(
      lines, {"p13 r13", "situato   in   Ariete   colora   la  sua  aggressivita'  in  modo", "p13 r15", "p14 r1"}));
  EXPECT_FALSE(testing::ContainsLine(lines, "p13 r14"));

  // With 13 lines there is no fourteenth to replace, and the composed line must neither be
  // appended nor slip into paragraph 14.
  testing::WriteBytes("AMEPIASE.MED", library(13));
  lines = Compose(WriteMedicalReport, chart, testing::OrbsOff());
  EXPECT_TRUE(testing::ContainsRun(lines, {"p13 r12", "p13 r13", "p14 r1"}));
}

TEST_F(MedicalReportTest, WithoutLibrariesTheOperatorIsToldAndTheFixedLinesStay) {
  for (const testing::LibraryLayout& layout : testing::kMedicalLibraries)
    std::filesystem::remove(std::string(layout.fileName));
  // AME1SOAS is the one named of the Ascendant libraries because the Ascendant, at 5, is in
  // Ariete.
  session->ExpectMessage("Mancano i file \"PREMEDIC.MED\", \"AME1SOAS.MED\", \"AMESOSE.MED\"");
  testing::TestChart chart = testing::SpreadChart();
  chart.points[1] = 160;  // the Sun in house 6
  const std::vector<std::string> lines = Compose(WriteMedicalReport, chart, testing::OrbsOff());
  // The Sun and Jupiter are two in house 6, too few for the stellium line, so the Sun's heading
  // and its blanks are what is left.
  EXPECT_EQ(lines, (std::vector<std::string>{"", "SOLE IN SESTA CASA ", ""}));
}

TEST_F(MedicalReportTest, WholeReportOfAFixedChart) {
  testing::CompareWithGolden("medical_17",
                             Compose(WriteMedicalReport, testing::GoldenChart(), testing::OrdinaryOrbs()));
}

}  // namespace
}  // namespace zephon
