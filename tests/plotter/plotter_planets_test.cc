/*
 * Checks the aspect chords, the rings that keep crowded glyphs apart, and the drawing of the
 * bodies round the wheel. Charts are filled by hand, and the plotter text is read back by line to
 * count chords or glyph points. A longitude L becomes the direction 361 - L plus the first house
 * cusp, so bodies are drawn in the reverse order of their longitudes. Drawing the bodies also
 * changes the chart, which the last test pins down.
 */
#include "plotter/plotter_planets.h"

#include <map>

#include <gtest/gtest.h>

#include "plot_fixture.h"

namespace zephon {
namespace {

constexpr AspectPoint kSun = AspectPoint::Sun, kMoon = AspectPoint::Moon, kMars = AspectPoint::Mars,
                      kAscendant = AspectPoint::Ascendant, kMidheaven = AspectPoint::Midheaven;

// Every point at `others`, then the points given at their longitudes.
void SetLongitudes(ChartState& chart, double others, std::initializer_list<std::pair<AspectPoint, double>> points) {
  // The common value goes in first, so that the points given overwrite it.
  for (int position = 1; position <= kAspectPointCount; ++position)
    chart.chartPoints[chart_points::LongitudeSlot(AspectPointAt(position))] = others;
  for (const auto& [point, longitude] : points) chart.chartPoints[chart_points::LongitudeSlot(point)] = longitude;
}

// The cases use orb entry 5 for the square, 6 for the trine, 8 for the quincunx and 9 for the
// opposition. Chords are counted apart for the soft and the hard pen.
struct AspectCase {
  const char* what;
  AspectPoint pointA;
  double lonA;
  AspectPoint pointB;
  double lonB;
  std::vector<std::pair<int, double>> orbs;  // entries set; every other orb is "N"
  bool timeUnknown;
  int softLines;
  int hardLines;
};

// The chords between the soft and the hard pen lines, and after the hard one.
std::pair<int, int> CountChords(const std::vector<std::string>& lines) {
  int soft = 0, hard = 0;
  bool in_hard = false;
  for (const std::string& line : lines) {
    // The line that selects pattern 4 is the border: chords before it are soft, those after it
    // hard. A chord is a line that begins with PU;PA.
    if (line.find(";LT4") != std::string::npos) in_hard = true;
    if (line.rfind("PU;PA", 0) == 0) ++(in_hard ? hard : soft);
  }
  return {soft, hard};
}

// At 195 apart the short way round is 165, which is 15 from a quincunx, so orb 15 still draws it
// and orb 2 does not. At 160 apart an opposition with orb 20 is found first; the Ascendant refuses
// it, and the quincunx, though within its orb of 10, is not tried in its place.
TEST(PlotAspectLinesTest, TheAspectRuleOfTheWheel) {
  const AspectCase cases[] = {
      {"185 apart, opposition orb 6", kSun, 10, kMoon, 195, {{9, 6}}, false, 0, 1},
      {"195 apart, quincunx orb 15", kSun, 10, kMoon, 205, {{8, 15}, {9, 14}}, false, 0, 1},
      {"195 apart, quincunx orb 2", kSun, 10, kMoon, 205, {{8, 2}, {9, 14}}, false, 0, 0},
      {"Sun-Ascendant 181 apart", kSun, 10, kAscendant, 191, {{9, 8}}, false, 0, 0},
      {"Sun-Ascendant 160, opposition refused blocks the quincunx",
       kSun,
       10,
       kAscendant,
       170,
       {{9, 20}, {8, 10}},
       false,
       0,
       0},
      {"two planets 160 apart", kSun, 10, kMars, 170, {{9, 20}, {8, 10}}, false, 0, 1},
      {"trine", kSun, 10, kMoon, 128, {{6, 3}}, false, 1, 0},
      {"square to the Midheaven", kSun, 10, kMidheaven, 100, {{5, 1}}, false, 0, 1},
      {"square to the Midheaven, time unknown", kSun, 10, kMidheaven, 100, {{5, 1}}, true, 0, 0},
      {"all orbs N", kSun, 10, kMoon, 100, {}, false, 0, 0},
  };
  for (const AspectCase& c : cases) {
    ChartState chart;
    // The other points, at 300, lie 70 from the Sun and 95 to 172 from the second point, outside
    // the orbs set in each case. A new case must keep this so, or extra chords will be counted.
    SetLongitudes(chart, 300, {{c.pointA, c.lonA}, {c.pointB, c.lonB}});
    chart.houseCusps[1] = 300;
    chart.timeUnknown = c.timeUnknown ? 1 : 0;
    std::array<double, 12> orbs;
    orbs.fill(-1);
    for (const auto& [entry, orb] : c.orbs) orbs[entry] = orb;
    HpglText out;
    PlotAspectLines(out, MakePenTable(0), chart, orbs);
    const std::vector<std::string> lines = testing::PlotLines(out.Text());
    EXPECT_EQ(CountChords(lines), std::make_pair(c.softLines, c.hardLines)) << c.what;
    // The window, the first pen line and the closing LT are expected even when no chord is drawn.
    EXPECT_EQ(lines.front(), "SC-5044,5044,-3658,3658") << c.what;
    EXPECT_EQ(lines[1], "SP1;LT") << c.what;
    EXPECT_EQ(lines.back(), "LT") << c.what;
  }
}

// The ends lie on a circle of 1000 units, X by the sine and Y by the cosine, rounded down. The
// Moon's direction 331 gives -484.8 and 874.6, hence -485 , 874; the Sun's 451 is 91 and gives 999
// ,-18.
TEST(PlotAspectLinesTest, ChordEndsOneDegreePastTheScale) {
  ChartState chart;
  SetLongitudes(chart, 300, {{kSun, 10}, {kMoon, 130}});
  chart.houseCusps[1] = 100;
  std::array<double, 12> orbs;
  orbs.fill(-1);
  orbs[6] = 1;
  HpglText out;
  PlotAspectLines(out, MakePenTable(1), chart, orbs);
  // From the Moon at 100 + 361 - 130 to the Sun at 100 + 361 - 10.
  EXPECT_EQ(testing::PlotLines(out.Text())[2], "PU;PA-485 , 874 ;PD;PA 999 ,-18 ");
}

// Slot 0 is unused and expects ring 0; the directions in slots 1 to 11 ascend.
struct RingCase {
  const char* what;
  std::array<double, 12> angles;
  std::array<int, 12> rings;
};

// A glyph takes the lowest ring whose last glyph is more than 5 degrees back. After 10, 13 and 16
// on rings 1, 2 and 1, the glyph at 17 finds both too near and takes ring 3. With all five rings
// taken, the sixth of a heap goes back to ring 1. The last glyph is also held against the first
// across the top: 359 is 3 degrees from 2 and goes to ring 3.
TEST(PlanetGlyphRingsTest, CrowdedGlyphsGoOutwards) {
  const RingCase cases[] = {
      {"spread", {0, 10, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"equal directions", {0, 10, 10, 50, 70, 90, 110, 130, 150, 170, 190, 210}, {0, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"three within 5, a fourth past the first",
       {0, 10, 12, 14, 16, 90, 110, 130, 150, 170, 190, 210},
       {0, 1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"the last across the top from the first",
       {0, 2, 30, 50, 70, 90, 110, 130, 150, 170, 190, 359},
       {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}},
      {"six in a heap",
       {0, 10, 10.5, 11, 11.5, 12, 12.5, 100, 150, 170, 190, 210},
       {0, 1, 2, 3, 4, 5, 1, 1, 1, 1, 1, 1}},
      {"a ring still in use is skipped",
       {0, 10, 13, 16, 17, 100, 150, 170, 190, 210, 230, 250},
       {0, 1, 2, 1, 3, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const RingCase& c : cases) EXPECT_EQ(PlanetGlyphRings(c.angles), c.rings) << c.what;
}

class PlotPlanetsTest : public testing::PlotterTest {
 protected:
  // The ring of each glyph drawn, in drawing order, with its body: the synthetic body k
  // has k + 1 points.
  std::vector<std::pair<int, int>> DrawnGlyphs(const std::string& plot) {
    static const std::map<std::string, int> kRingOfWindow = {{"SC-10915 , 10915 ,-7875 , 7875 ;SP2", 1},
                                                             {"SC-9330 , 9330 ,-6685 , 6685 ;SP2", 2},
                                                             {"SC-8450 , 8450 ,-5650 , 5650 ;SP2", 3},
                                                             {"SC-6800 , 6800 ,-4785 , 4785 ;SP2", 4},
                                                             {"SC-5995 , 5995 ,-4180 , 4180 ;SP2", 5}};
    std::vector<std::pair<int, int>> glyphs;
    for (const std::string& line : testing::PlotLines(plot)) {
      // A window line starts a new glyph and tells its ring. The ticks come before the first
      // window line, while the list is still empty, so their PU;PA is not counted as a point.
      if (const auto ring = kRingOfWindow.find(line); ring != kRingOfWindow.end()) glyphs.push_back({ring->second, 0});
      if (line.rfind("PU;PA", 0) == 0 && !glyphs.empty()) glyphs.back().second += 1;  // the LU record runs twice
      if (line.rfind("PD;PR", 0) == 0 && !glyphs.empty()) glyphs.back().second += 1;
    }
    return glyphs;
  }
};

TEST_F(PlotPlanetsTest, SortedByDirectionWithTheCodesAndTheSlotsOverwritten) {
  testing::WriteSyntheticGlyphFiles();
  ChartState& chart = state.chart;
  // Aspect order; Sun at 2 and Pluto at 359, the others between, Mars and Jupiter together.
  const double longitudes[] = {2, 40, 80, 120, 160, 0, 0, 160, 200, 240, 280, 320, 359};
  for (int position = 1; position <= kAspectPointCount; ++position)
    chart.chartPoints[chart_points::LongitudeSlot(AspectPointAt(position))] = longitudes[position - 1];
  chart.houseCusps[1] = 0;
  HpglText out;
  PlotPlanets(out, MakePenTable(1), chart, state.files);
  // Directions 361 - L ascending: Pluto, node, Neptune, Uranus, Saturn, Mars, Jupiter,
  // Venus, Mercury, Moon, Sun. Glyph sizes: body k has k + 1 points; "LU" draws 2 + 3.
  const std::vector<std::pair<int, int>> expected = {{1, 11}, {1, 10}, {1, 12}, {1, 9}, {1, 8}, {1, 6},
                                                     {2, 7},  {1, 5},  {1, 4},  {1, 5}, {3, 2}};
  // The point counts name the bodies: 11 is Pluto at direction 2, 10 Neptune at 41, 12 the node at
  // 81. Mars and Jupiter share direction 201, so the second moves to ring 2. The Sun at 359 is 3
  // degrees from Pluto across the top and goes to ring 3.
  EXPECT_EQ(DrawnGlyphs(out.Text()), expected);
  // The sorted directions are left in the first eleven longitude slots.
  EXPECT_EQ(chart.Longitude(AspectPointAt(1)), 2);
  // This slot held longitude 280 before the call. A caller that needs the longitudes again must
  // reload the chart.
  EXPECT_EQ(chart.Longitude(AspectPointAt(11)), 359);
  const std::vector<std::string> lines = testing::PlotLines(out.Text());
  EXPECT_EQ(lines[0], "SP2;");
  EXPECT_EQ(lines[1], "SC-2830,2830,-2060,2060");
  // The tick starts on the circle of 1000 units and runs 40 outwards, each number rounded down:
  // -17.5 gives -18 and -0.7 gives -1.
  EXPECT_EQ(lines[2], "PU;PA-18 , 999 ;PD;PR-1 , 39 ;");  // the Sun's tick at 359
}

}  // namespace
}  // namespace zephon
