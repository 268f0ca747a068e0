/*
 * Checks the analysis that turns a natal chart and the chosen orbs into signs, houses, aspect
 * paragraphs, angle contacts and stellium counts. Most tests change the spread chart, pass it
 * through Analyse and read fields of the result; the aspect bands are also tested directly on a
 * separation. Two numberings meet here and must not be mixed: the chart's points run from the Sun
 * at 1 to Pluto at 10, whereas the aspect search puts the Ascendant and Midheaven at positions 6
 * and 7, after Mars, and moves Jupiter to Pluto to 8 to 12.
 */
#include "reports/natal/natal_analysis.h"

#include <functional>

#include <gtest/gtest.h>

#include "natal_fixture.h"

namespace zephon {
namespace {

using testing::EqualHouses;
using testing::MakeChartState;
using testing::Orbs;
using testing::OrbsOff;
using testing::SpreadChart;
using testing::TestChart;

// Starts with the orbs off so that a test can open a single band. Slots 1 to 6 are conjunction,
// semisextile, semisquare, sextile, square and trine, 8 is the quincunx and 9 the opposition. Slot
// 10 is no orb: it holds the house shift in degrees.
Orbs OrbsWith(int orb_index, double orb_deg) {
  Orbs orbs = OrbsOff();
  orbs[static_cast<std::size_t>(orb_index)] = orb_deg;
  return orbs;
}

// Goes through the same state and preferences types a report uses. The other preferences keep
// their defaults, and the house shift has no effect unless the options ask for it.
NatalAnalysis Analyse(const TestChart& chart, const Orbs& orbs, AnalysisOptions options = {}) {
  Preferences preferences;
  preferences.aspectOrbs = orbs;
  return AnalyseNatalChart(MakeChartState(chart), preferences, options);
}

TEST(AspectSearch, ClassifiesTheSeparationByTheFirstBandThatHolds) {
  struct Case {
    const char* name;
    double separation_deg;
    Orbs orbs;
    AspectTests tests;
    Aspect expected;
  };
  // A sextile orb of 20 covers 40 to 80 and a semisquare orb of 5 covers 40 to 50, so 45 is in
  // both bands and the order of the tests decides.
  Orbs wide_sextile = OrbsWith(4, 20);
  wide_sextile[3] = 5;
  // The semisextile covers 20 to 40 and the semisquare 39 to 51, so both hold 40.
  Orbs semisextile_then_semisquare = OrbsWith(2, 10);
  semisextile_then_semisquare[3] = 6;
  // A band includes its bounds: a trine with orb 7 takes 127 and not 127.01. An orb of 0 means the
  // exact angle, except for the quincunx, where 0 switches it off unless the zero-quincunx tests
  // are chosen. Separations are folded above 190: 201 - 10 = 191 becomes 169, outside the
  // opposition's 175 to 185.
  const Case cases[] = {
      {"band bound included", 127, OrbsWith(6, 7), AspectTests::ByAngle, Aspect::Trine},
      {"just outside the band", 127.01, OrbsWith(6, 7), AspectTests::ByAngle, Aspect::None},
      {"orb 0 admits the exact angle", 60, OrbsWith(4, 0), AspectTests::ByAngle, Aspect::Sextile},
      {"orb 0 nothing else", 60.01, OrbsWith(4, 0), AspectTests::ByAngle, Aspect::None},
      {"a negative orb switches it off", 90, OrbsWith(5, -1), AspectTests::ByAngle, Aspect::None},
      {"conjunction within the orb", 3, OrbsWith(1, 3), AspectTests::ByAngle, Aspect::Conjunction},
      {"185 stays unfolded: an opposition", SearchSeparation(10, 195), OrbsWith(9, 5), AspectTests::ByAngle,
       Aspect::Opposition},
      {"fold above 190", SearchSeparation(10, 201), OrbsWith(9, 5), AspectTests::ByAngle, Aspect::None},
      {"quincunx orb 0 off in the analysis", 150, OrbsWith(8, 0), AspectTests::ByAngle, Aspect::None},
      {"quincunx orb 0 off in the work report", 150, OrbsWith(8, 0), AspectTests::HarmoniousFirst, Aspect::None},
      {"quincunx orb 0 exact in the aesthetic", 150, OrbsWith(8, 0), AspectTests::HarmoniousFirstZeroQuincunx,
       Aspect::Quincunx},
      {"quincunx orb -1 off in the aesthetic", 150, OrbsWith(8, -1), AspectTests::HarmoniousFirstZeroQuincunx,
       Aspect::None},
      {"semisquare before sextile by angle", 45, wide_sextile, AspectTests::ByAngle, Aspect::Semisquare},
      {"sextile before semisquare, harmonious first", 45, wide_sextile, AspectTests::HarmoniousFirst,
       Aspect::Sextile},
      {"semisextile before semisquare either way", 40, semisextile_then_semisquare, AspectTests::HarmoniousFirst,
       Aspect::Semisextile},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyAspect(c.separation_deg, c.orbs, c.tests), c.expected) << c.name;
}

TEST(NatalAnalysis, PlacesEachPlanetInTheHouseItsWholeDegreeCuspsGive) {
  struct Case {
    const char* name;
    std::array<double, 13> houses;
    double sun_deg;
    AnalysisOptions options;
    double house_shift_deg;
    int expected_house;
  };
  std::array<double, 13> fractional = EqualHouses(5);
  fractional[2] = 23.9;  // begins its house at 23
  std::array<double, 13> across_aries = EqualHouses(15);
  // House 12 now runs from 330 through 0 to 15. It has to hold both 359.5 and 10, which a plain
  // test between a lower and an upper cusp cannot do.
  across_aries[12] = 330;
  // Equal cusps leave the houses without width, and the result 0 then stands for no house.
  std::array<double, 13> degenerate{};
  degenerate.fill(100);
  const AnalysisOptions shifted{.houseShift = true};
  // The shift is added to the longitude before the house is sought, and the sum wraps: 359.5 + 1
  // becomes 0.5, in house 1, and 0.5 - 1 becomes 359.5, in house 12.
  const Case cases[] = {
      {"exactly on a cusp: the house that begins there", EqualHouses(5), 35, {}, 0, 2},
      {"fraction of a cusp dropped", fractional, 23.2, {}, 0, 2},
      {"just below the whole-degree cusp", fractional, 22.9, {}, 0, 1},
      {"house holding 0 degrees, before 360", across_aries, 359.5, {}, 0, 12},
      {"house holding 0 degrees, after 0", across_aries, 10, {}, 0, 12},
      {"cusp of the first house", across_aries, 15, {}, 0, 1},
      {"shift +1 across 360", EqualHouses(0), 359.5, shifted, 1, 1},
      {"shift -1 (\"N\") across 0", EqualHouses(0), 0.5, shifted, -1, 12},
      {"shift ignored without the option", EqualHouses(0), 359.5, {}, 1, 12},
      {"degenerate cusps: no house", degenerate, 100, {}, 0, 0},
  };
  for (const Case& c : cases) {
    TestChart chart = SpreadChart();
    chart.houses = c.houses;
    chart.points[1] = c.sun_deg;
    Orbs orbs = OrbsOff();
    orbs[10] = c.house_shift_deg;
    const NatalAnalysis a = Analyse(chart, orbs, c.options);
    EXPECT_EQ(a.pointHouses[1], c.expected_house) << c.name;
    EXPECT_EQ(a.pointSigns[1], SignOfLongitude(c.sun_deg)) << c.name << ": the sign keeps the plain longitude";
  }
}

// Fault guarded: the engine raises a cusp of 359.x to 360, which fell outside every
// sign and selected no name and a wrong paragraph; the listing shows it in Ariete.
TEST(NatalAnalysis, ACuspOf360IsInAriete) {
  TestChart chart = SpreadChart();
  chart.houses = EqualHouses(300);
  // Equal houses from 300 would put this cusp at 0; 360 takes its place. The analysis keeps the
  // longitude as 360 and only its sign wraps to 1.
  chart.houses[3] = 360;
  const NatalAnalysis a = Analyse(chart, OrbsOff());
  EXPECT_EQ(a.cuspsByHouse[3], 360);
  EXPECT_EQ(a.cuspSigns[3], 1);
  EXPECT_EQ(a.cuspSigns[2], 12);
  EXPECT_EQ(SignName(a.cuspSigns[3]), "Ariete");
}

TEST(NatalAnalysis, SignsAndReportOrder) {
  TestChart chart = SpreadChart();
  // A sign includes its first degree and ends before the next one's: 29.999 is still sign 1, 30 is
  // already sign 2.
  chart.points[1] = 0;
  chart.points[2] = 29.999;
  chart.points[3] = 30;
  chart.points[4] = 359.9;
  const NatalAnalysis a = Analyse(chart, OrbsOff());
  EXPECT_EQ((std::vector<int>{a.pointSigns[1], a.pointSigns[2], a.pointSigns[3], a.pointSigns[4]}),
            (std::vector<int>{1, 1, 2, 12}));
  for (int point = 5; point <= 11; ++point) EXPECT_EQ(a.reportPoints[point], chart.points[point]) << point;
  EXPECT_EQ(a.reportPoints[12], chart.houses[1]);
  EXPECT_EQ(a.reportPoints[13], chart.houses[10]);
  EXPECT_EQ(SignName(12), "Pesci");
  EXPECT_EQ(SignName(0), "");
}

// The paragraph the analysis collected for the pair of search positions, 0 when none.
int ParagraphOfPair(const NatalAnalysis& a, int first, int second) {
  // The two lists run in parallel, entry i of one belonging to entry i of the other. Ask for a
  // pair with the lower search position first, or it is not found.
  for (std::size_t i = 0; i < a.aspectPairs.size(); ++i)
    if (a.aspectPairs[i].first == first && a.aspectPairs[i].second == second) return a.aspectParagraphs[i];
  return 0;
}

bool HasContact(const NatalAnalysis& a, int contact) {
  return std::find(a.angleParagraphs.begin(), a.angleParagraphs.end(), contact) != a.angleParagraphs.end();
}

TEST(NatalAnalysis, AspectParagraphsAndAngleContacts) {
  struct Case {
    const char* name;
    std::function<void(TestChart&)> place;
    int orb_index;
    double orb_deg;
    int first, second;  // search positions
    int expected_paragraph;
    int expected_contact;  // 0: none expected for the pair
  };
  // Pairs are counted in search order, (1,2), (1,3) and so on to (11,12); pair k has paragraph 2k
  // - 1 when harmonious and 2k when tense. Mars-Saturn is (5,9): 11 + 10 + 9 + 8 = 38 pairs come
  // before those of position 5, and it is the fourth of these, so k = 42 and the tense conjunction
  // gives 84.
  const Case cases[] = {
      {"Sun-Moon trine", [](TestChart& c) { c.points[2] = c.points[1] + 120; }, 6, 1, 1, 2, 1, 0},
      {"Sun-Moon square", [](TestChart& c) { c.points[2] = c.points[1] + 90; }, 5, 1, 1, 2, 2, 0},
      {"Neptune-Pluto sextile", [](TestChart& c) { c.points[10] = c.points[9] + 60; }, 4, 1, 11, 12, 131, 0},
      {"Sun-Jupiter conjunction harmonious", [](TestChart& c) { c.points[6] = c.points[1] + 2; }, 1, 3, 1, 8, 13, 0},
      {"Sun-Mars conjunction tense", [](TestChart& c) { c.points[5] = c.points[1] + 2; }, 1, 3, 1, 5, 8, 0},
      {"Mars-Saturn conjunction tense", [](TestChart& c) { c.points[7] = c.points[5] + 1; }, 1, 3, 5, 9, 84, 0},
      {"Venus conjunct the Ascendant", [](TestChart& c) { c.points[4] = c.houses[1] + 1; }, 1, 3, 4, 6, 63, 4},
      {"Saturn opposite the Midheaven: contact only",
       [](TestChart& c) { c.points[7] = std::fmod(c.houses[10] + 180, 360); }, 9, 3, 7, 9, 0, 37},
      {"Moon opposite the Ascendant", [](TestChart& c) { c.points[2] = c.houses[1] + 180; }, 9, 3, 2, 6, 0, 22},
      {"planets 185 apart in opposition", [](TestChart& c) { c.points[3] = c.points[1] + 185; }, 9, 5, 1, 3, 4, 0},
  };
  for (const Case& c : cases) {
    TestChart chart = SpreadChart();
    c.place(chart);
    const NatalAnalysis a = Analyse(chart, OrbsWith(c.orb_index, c.orb_deg));
    // Moving a point can bring other pairs of the spread chart into the same orb, so the one pair
    // is looked up instead of comparing the whole list.
    EXPECT_EQ(ParagraphOfPair(a, c.first, c.second), c.expected_paragraph) << c.name;
    // A contact is the planet's point number plus 0 or 10 for a conjunction with the Ascendant or
    // Midheaven, and plus 20 or 30 for an opposition: Saturn, 7, opposite the Midheaven is 37.
    // Such an opposition gives a contact but no paragraph, hence the 0 expected for the pair.
    if (c.expected_contact != 0) {
      EXPECT_TRUE(HasContact(a, c.expected_contact)) << c.name;
    }
  }
}

TEST(NatalAnalysis, TheTwoAnglesTogetherMakeNoContact) {
  TestChart chart = SpreadChart();
  chart.houses = EqualHouses(100);
  // No planet of the spread chart is within 1 degree of 100 or 280, so a contact found here could
  // come only from the two angles themselves.
  chart.houses[10] = 280;  // opposite the Ascendant
  const NatalAnalysis opposite = Analyse(chart, OrbsWith(9, 1));
  EXPECT_EQ(ParagraphOfPair(opposite, 6, 7), 0);
  EXPECT_TRUE(opposite.angleParagraphs.empty());
}

TEST(NatalAnalysis, AllOrbsOffFindNothing) {
  // Off is stricter than an orb of 0: the spread planets stand at exact multiples of 30 degrees
  // from each other, so zero orbs would find aspects here.
  const NatalAnalysis a = Analyse(SpreadChart(), OrbsOff());
  EXPECT_TRUE(a.aspectParagraphs.empty());
  EXPECT_TRUE(a.aspectPairs.empty());
  EXPECT_TRUE(a.angleParagraphs.empty());
}

// Fault guarded: the contacts were kept in a list of 12, so wide orbs wrote past it.
TEST(NatalAnalysis, WideOrbsKeepAllTwentyAngleContacts) {
  TestChart chart = SpreadChart();
  chart.houses = EqualHouses(0);
  chart.houses[10] = 0;  // both angles at 0 degrees
  // A conjunction orb of 180 takes in all separations of this chart, so ten planets meet two
  // angles, 20 contacts in all.
  Orbs orbs = OrbsWith(1, 180);
  const NatalAnalysis a = Analyse(chart, orbs);
  // Ends the test on a wrong size, because the iterators below reach four entries into the list.
  ASSERT_EQ(a.angleParagraphs.size(), 20u);
  // Search order: each planet's pair with the Ascendant, then with the Midheaven.
  EXPECT_EQ((std::vector<int>(a.angleParagraphs.begin(), a.angleParagraphs.begin() + 4)),
            (std::vector<int>{1, 11, 2, 12}));
  // Pluto, point 10, conjunct the Midheaven: 10 + 10.
  EXPECT_EQ(a.angleParagraphs.back(), 20);
}

TEST(NatalAnalysis, StelliumsCountPlanetsPerHouseAndPersonalPointsPerSign) {
  TestChart chart = SpreadChart();
  chart.points[3] = 100;  // Mercury, Venus and Mars in Cancro, house 4
  chart.points[4] = 101;
  chart.points[5] = 102;
  chart.points[6] = 250;  // Jupiter, Saturn and Uranus in Sagittario, house 9
  chart.points[7] = 251;
  chart.points[8] = 252;
  const NatalAnalysis a = Analyse(chart, OrbsOff());
  EXPECT_EQ(a.planetsPerSign[4], 3);
  // Jupiter, Saturn, Uranus and Neptune are all in sign 9, yet the count is 0, as these planets
  // are left out of the sign counts. House 9, from 245 to 275, does count them.
  EXPECT_EQ(a.planetsPerSign[9], 0);
  EXPECT_EQ(a.planetsPerHouse[4], 3);
  EXPECT_EQ(a.planetsPerHouse[9], 4);  // Neptune was there already
}

}  // namespace
}  // namespace zephon
