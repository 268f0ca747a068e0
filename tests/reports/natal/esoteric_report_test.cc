/*
 * Checks the esoteric natal report by composing it for charts with known positions and comparing
 * the lines with marked library paragraphs. The chart tests mostly start from the spread chart,
 * move a few points, cusps or orbs, and go through Compose, which also puts the Vertex, Lilith and
 * Chiron into the state before the writer runs. Many expected numbers are a section's base plus a
 * sign, house or contact number. Three paragraphs are drawn by a generator seeded from the clock,
 * so the expected draws must be repeated in the same order.
 */
#include "reports/natal/esoteric_report.h"

#include <gtest/gtest.h>

#include "common/text_library.h"
#include "natal_fixture.h"

namespace zephon {
namespace {

using testing::ContainsLine;
using testing::ContainsRun;
using testing::EqualHouses;
using testing::Orbs;
using testing::TestChart;

// The line expected for a paragraph of the esoteric library. The tests compare these marks, so
// they check which paragraph is chosen and not its wording.
std::string E(int paragraph) { return testing::Marked("ESOTERICO.TXT", paragraph); }

// The extra points of the spread chart: Vertex in Cancer, Lilith in Libra, Chiron direct
// in Leo, in houses 4, 7 and 4 of the equal houses from 5 degrees.
struct ExtraPoints {
  // A negative Chiron longitude stands for retrograde motion, with the position in its absolute
  // value; 123.5 is 3 degrees 30' of Leone.
  double vertex = 100, lilith = 200, chiron = 123.5;
  // Setting this leaves the longitude above at its value, so the report has to go by the flag and
  // not by the number.
  bool chironMissing = false;
};

class EsotericReportTest : public testing::ReportTest<testing::kEsotericLibraries, MenuProgram::ProgEsoterico> {
 protected:
  // Hides the fixture's Compose, hence the qualified call below. The extra points are not passed
  // in the TestChart, so the callback writes them just before the report runs.
  std::vector<std::string> Compose(const TestChart& chart, const Orbs& orbs = testing::OrbsOff(),
                                   ExtraPoints extra = {}) {
    return NatalReportTest::Compose(
        [&extra](SystemState& s) {
          s.chart.vertexLongitude = extra.vertex;
          s.chart.lilithLongitude = extra.lilith;
          s.chart.chironLongitude = extra.chiron;
          s.chart.chironMissing = extra.chironMissing;
          WriteEsotericReport(s);
        },
        chart, orbs);
  }
  // The variants the report draws, in order, after seeding from the test's clock.
  static std::array<int, 3> Variants() {
    // The clock value has to match the one the report is seeded with, or the draws differ. The
    // calls in the braced list run left to right, as the language guarantees, so the array keeps
    // the drawing order.
    VariantGenerator generator;
    generator.SetClock([] { return 43210; });
    generator.SeedFromClock();
    return {generator.ChooseVariant(2), generator.ChooseVariant(2), generator.ChooseVariant(2)};
  }
};

TEST(FormatLongitudeInSign, TruncatesAndNamesTheSign) {
  // 35.99 is 5.99 degrees into Toro, and 0.99 of a degree is 59.4 minutes, printed as 59. With
  // rounding, 10.9999 would come out as 11 degrees or as 60 minutes.
  const std::pair<double, std::string_view> rows[] = {
      {35.99, "05 Gradi 59' in Toro"},     {10.9999, "10 Gradi 59' in Ariete"},
      {0, "00 Gradi 00' in Ariete"},       {359.999, "29 Gradi 59' in Pesci"},
      {123.5, "03 Gradi 30' in Leone"},    {250, "10 Gradi 00' in Sagittario"},
      // Guards the fault of 360 having no sign (a thirteenth name).
      {360, "00 Gradi 00' in Ariete"},
  };
  for (const auto& [longitude, text] : rows) EXPECT_EQ(FormatLongitudeInSign(longitude), text) << longitude;
}

TEST(PartOfFortune, ByDayAndByNight) {
  // By day the result is Ascendant + Moon - Sun, by night Ascendant + Sun - Moon: 100 + 200 - 50 =
  // 250 and 100 + 150 - 200 = 50. A Sun exactly on either end of the horizon counts as day.
  struct Row {
    const char* what;
    double ascendant, sun, moon, expected;
  } rows[] = {
      {"day", 100, 50, 200, 250},
      {"night", 100, 150, 200, 50},
      {"Ascendant above 180, Sun below the horizon", 300, 10, 40, 270},
      {"Sun on the Ascendant: day", 100, 100, 200, 200},
      {"Sun on the Descendant: day", 100, 280, 300, 120},
      {"day, Moon before the Sun", 200, 100, 40, 140},
      {"exactly 360 stays", 100, 50, 310, 360},
  };
  // The rows hold the Ascendant first, but the function takes it last.
  for (const Row& r : rows) EXPECT_EQ(ComputePartOfFortune(r.sun, r.moon, r.ascendant), r.expected) << r.what;
}

TEST_F(EsotericReportTest, SectionsInOrderForASpreadChart) {
  const auto v = Variants();
  // With the Ascendant at 5 and the Sun at 20, below the horizon, the Part of Fortune is 5 + 20 -
  // 50 = -25, that is 335 or 5 Pesci. Towards the end a base plus the house is followed by a base
  // plus the sign: 303 + 12 and 315 + 12 for the Part of Fortune, 327 + 7 and 339 + 7 for Lilith.
  const std::vector<std::string> expected = {
      "LONGIT. PARTE DI FORTUNA : 05 Gradi 00' in Pesci",
      "LONGIT. VERTEX  : 10 Gradi 00' in Cancro",
      "LONGIT. LILITH  : 20 Gradi 00' in Bilancia",
      "LONGIT. CHIRONE : 03 Gradi 30' in Leone",
      "LONGIT. NODO NORD : 20 Gradi 00' in Acquario",
      "LONGIT. NODO SUD : 20 Gradi 00' in Leone",
      E(v[0]), E(3), E(16), E(26 + v[1]), E(29), E(41), E(54), E(65), "",
      E(130), E(134), E(146), E(159), E(168), E(173), E(185), E(198), E(211),
      E(217), E(222), E(233), E(254), E(258), E(270), E(279), E(290), E(302),
      E(315), E(327), E(334), E(346), E(351 + v[2]), E(552)};
  EXPECT_EQ(Compose(testing::SpreadChart()), expected);
  EXPECT_EQ(state.job.programCode, ProgramCode(MenuProgram::ProgEsoterico));
}

TEST_F(EsotericReportTest, TheSameSeedGivesTheSameReport) {
  // Both reports run in one fixture, so this needs the generator seeded anew for the second; going
  // on in the first one's sequence could draw other variants.
  EXPECT_EQ(Compose(testing::SpreadChart()), Compose(testing::SpreadChart()));
}

TEST_F(EsotericReportTest, RetrogradeChironAndTheSouthNode) {
  TestChart chart = testing::SpreadChart();
  // The South Node is the opposite point: 300 + 180 - 360 = 120, the very start of Leone.
  chart.points[11] = 300;
  const std::vector<std::string> retrograde = Compose(chart, testing::OrbsOff(), {.chiron = -123.5});
  EXPECT_EQ(retrograde[3], "LONGIT. CHIRONE : 03 Gradi 30' in Leone  (RETROGRADO)");
  EXPECT_EQ(retrograde[5], "LONGIT. NODO SUD : 00 Gradi 00' in Leone");
  // Chiron in house 4 reads 241 + 4 when retrograde and 229 + 4 when direct. Its sign paragraph,
  // 217 + 5, is the same in both.
  EXPECT_TRUE(ContainsRun(retrograde, {E(217), E(222), E(245), E(254)}));
  // The report leaves the longitude positive, so code that runs after it can no longer read the
  // retrograde motion from this field.
  EXPECT_EQ(state.chart.chironLongitude, 123.5);
  const std::vector<std::string> direct = Compose(chart);
  EXPECT_EQ(direct[3], "LONGIT. CHIRONE : 03 Gradi 30' in Leone");
  EXPECT_TRUE(ContainsRun(direct, {E(217), E(222), E(233), E(254)}));
}

// Guards the fault of a Chiron that was not computed reading as the last chart's.
TEST_F(EsotericReportTest, AMissingChironIsSaidAndItsSectionsLeftOut) {
  // Chiron's longitude keeps its default of 123.5 here, so the text and the gap can come from the
  // flag alone. The sign and house paragraphs, 222 and 233, drop out while 217 stays.
  const std::vector<std::string> lines = Compose(testing::SpreadChart(), testing::OrbsOff(), {.chironMissing = true});
  EXPECT_EQ(lines[3], "LONGIT. CHIRONE : non calcolato");
  EXPECT_TRUE(ContainsRun(lines, {E(211), E(217), E(254)}));
}

// Guards the fault of exactly 360 degrees printing without a sign and selecting no
// sign paragraph.
TEST_F(EsotericReportTest, APartOfFortuneOfExactly360IsAtTheStartOfAriete) {
  TestChart chart = testing::SpreadChart();
  chart.houses = EqualHouses(100);  // Ascendant 100
  chart.points[1] = 50;             // Sun below the Ascendant: a day chart
  chart.points[2] = 310;            // 100 + 310 - 50 = 360
  const std::vector<std::string> lines = Compose(chart);
  EXPECT_EQ(lines[0], "LONGIT. PARTE DI FORTUNA : 00 Gradi 00' in Ariete");
  // House and sign both have to treat 360 as 0: base 303 plus the house, then base 315 plus sign
  // 1.
  EXPECT_TRUE(ContainsRun(lines, {E(303 + 9), E(316)}));  // 360 is 0: house 9 (340 to 10)
}

TEST_F(EsotericReportTest, AspectsAndContacts) {
  // A pair has three paragraphs from 354 on: conjunction, harmonious, tense. Mars with the
  // Ascendant is the 39th pair in search order, so its conjunction is 354 + 3 * 38 = 468. Angle
  // contacts are 65 plus the contact number: 65 + 5 = 70 for Mars conjunct the Ascendant, 65 + 36
  // = 101 for Jupiter opposite the Midheaven. That opposition has no aspect paragraph, hence 509
  // among the absent ones.
  struct Case {
    const char* what;
    std::function<void(TestChart&, Orbs&)> setUp;
    std::vector<std::string> present, absent;  // aspect paragraphs (section 36)
    std::vector<std::string> contacts;         // section 10, whole
  };
  // The spread chart's planets stand 30 degrees apart: a sextile, square or trine orb
  // brings in its other pairs too.
  const Case cases[] = {
      {"Sun conjunct Moon", [](TestChart& c, Orbs& o) { c.points[2] = 22; o[1] = 3; }, {E(354)}, {}, {}},
      {"Sun trine Moon", [](TestChart& c, Orbs& o) { c.points[2] = 140; o[6] = 3; }, {E(355)}, {}, {}},
      {"Sun square Moon", [](TestChart& c, Orbs& o) { c.points[2] = 110; o[5] = 3; }, {E(356)}, {}, {}},
      {"Neptune sextile Pluto", [](TestChart& c, Orbs& o) { c.points[10] = 320; o[4] = 0; }, {E(550)}, {}, {}},
      {"Mars conjunct the Ascendant", [](TestChart& c, Orbs& o) { c.points[5] = 6; o[1] = 2; }, {E(468)}, {},
       {E(70)}},
      {"Jupiter opposite the Midheaven", [](TestChart& c, Orbs& o) { c.points[6] = 100; o[9] = 6; }, {}, {E(509)},
       {E(101)}},
      {"Ascendant square Midheaven", [](TestChart& c, Orbs& o) { c.houses[10] = 275.5; o[5] = 0; }, {E(491)}, {},
       {}},
      {"181 apart is 179: an opposition with orb 1", [](TestChart& c, Orbs& o) { c.points[2] = 201; o[9] = 1; },
       {E(356)}, {}, {}},
      {"an Ascendant cusp of 15.9 counts as 15",
       [](TestChart& c, Orbs& o) {
         // The cusp loses its fraction before the search, so Mars at 15 lies exactly on it and
         // even an orb of 0 finds the conjunction.
         c.houses = EqualHouses(15.9);
         c.points[5] = 15;
         o[1] = 0;
       },
       {E(468)}, {}, {E(70)}},
      {"conjunction orb N: no conjunction and no contact", [](TestChart& c, Orbs& o) {
         // Mars sits exactly on the Ascendant while the conjunction slot stays off. The other
         // bands opened below must not produce the contact in its place.
         c.points[5] = 5;
         o[2] = o[3] = o[7] = o[8] = 5;
       }, {}, {E(468)}, {}},
  };
  for (const Case& c : cases) {
    TestChart chart = testing::SpreadChart();
    Orbs orbs = testing::OrbsOff();
    c.setUp(chart, orbs);
    const std::vector<std::string> lines = Compose(chart, orbs);
    for (const std::string& line : c.present) EXPECT_TRUE(ContainsLine(lines, line)) << c.what << ": " << line;
    for (const std::string& line : c.absent) EXPECT_FALSE(ContainsLine(lines, line)) << c.what << ": " << line;
    // Setting the contacts between the fixed lines before and after them makes the check exact:
    // one contact too many breaks the run just as a missing one does.
    std::vector<std::string> contacts = {E(65), ""};
    contacts.insert(contacts.end(), c.contacts.begin(), c.contacts.end());
    contacts.push_back(E(130));
    EXPECT_TRUE(ContainsRun(lines, contacts)) << c.what;
  }
  // With every orb off nothing stands between the last variant and the closing.
  const std::vector<std::string> none = Compose(testing::SpreadChart());
  EXPECT_EQ(none[none.size() - 2], E(351 + Variants()[2]));
}

// Guards the fault of the closing repeating paragraph 543, the Uranus-Neptune conjunction.
TEST_F(EsotericReportTest, TheClosingIs552AndNot543) {
  TestChart chart = testing::SpreadChart();
  chart.points[9] = 231;  // Neptune on Uranus
  Orbs orbs = testing::OrbsOff();
  orbs[1] = 2;
  const std::vector<std::string> lines = Compose(chart, orbs);
  EXPECT_EQ(lines.back(), E(552));
  // Uranus with Neptune is the last pair found here, so its paragraph has to stand directly before
  // the closing.
  EXPECT_EQ(lines[lines.size() - 2], E(543));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), E(543)), 1);
}

TEST_F(EsotericReportTest, Stelliums) {
  struct Case {
    const char* what;
    std::array<double, 12> points;
    std::vector<std::string> present, absent;
  };
  // Sign paragraphs are 117 plus the sign (122 for Leone), house paragraphs 105 plus the house
  // (112 for house 7). In the second case 181, 185 and 189 are all in Bilancia, sign 7, yet 124
  // must stay away because Jupiter, Saturn and Uranus do not count towards a sign.
  const Case cases[] = {
      {"Sun, Moon and Mars in Leo", {0, 121, 124, 80, 110, 130, 170, 200, 230, 260, 290, 320}, {E(122)}, {}},
      {"Jupiter, Saturn and Uranus in one sign",
       {0, 20, 50, 80, 110, 140, 181, 185, 189, 260, 290, 320}, {}, {E(124)}},
      {"three planets in house 7", {0, 20, 50, 80, 110, 140, 170, 190, 200, 210, 290, 320}, {E(112)}, {}},
  };
  for (const Case& c : cases) {
    TestChart chart = testing::SpreadChart();
    chart.points = c.points;
    const std::vector<std::string> lines = Compose(chart);
    for (const std::string& line : c.present) EXPECT_TRUE(ContainsLine(lines, line)) << c.what << ": " << line;
    for (const std::string& line : c.absent) EXPECT_FALSE(ContainsLine(lines, line)) << c.what << ": " << line;
  }
}

// Guards the fault of points 11 to 15 keeping the houses of the chart before when no
// house holds them.
TEST_F(EsotericReportTest, TwoChartsInOneJobEachWithItsOwnHouses) {
  const std::vector<std::string> first = Compose(testing::SpreadChart());
  EXPECT_TRUE(ContainsLine(first, E(270)));
  TestChart unusual = testing::SpreadChart();
  unusual.houses.fill(100);  // no house qualifies for any point
  const std::vector<std::string> second = Compose(unusual);
  for (int paragraph = 230; paragraph <= 339; ++paragraph) {
    // The blocks belong to Chiron (direct and retrograde), the Vertex, the North Node, the Part of
    // Fortune and Lilith. Paragraphs between them do not depend on a house and may still appear.
    // The first and last conditions lean on the loop's limits of 230 and 339.
    const bool house_section = (paragraph <= 253) || (paragraph >= 267 && paragraph <= 278) ||
                               (paragraph >= 280 && paragraph <= 291) || (paragraph >= 304 && paragraph <= 315) ||
                               paragraph >= 328;
    if (house_section) EXPECT_FALSE(ContainsLine(second, E(paragraph))) << paragraph;
  }
}

TEST_F(EsotericReportTest, AMissingLibraryIsToldAndOnlyTheLongitudesArePrinted) {
  std::filesystem::remove("ESOTERICO.TXT");
  session->ExpectMessage(MissingLibraryMessage("ESOTERICO.TXT"));
  const std::vector<std::string> lines = Compose(testing::SpreadChart());
  // Six longitude lines and one blank; the longitudes come from the chart and need no library.
  EXPECT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines.back(), "");
}

TEST_F(EsotericReportTest, WholeReportOfAFixedChart) {
  testing::CompareWithGolden("esoteric_12", Compose(testing::GoldenChart(), testing::OrdinaryOrbs(),
                                                    {.vertex = 341.27, .lilith = 17.83, .chiron = -95.41}));
}

}  // namespace
}  // namespace zephon
