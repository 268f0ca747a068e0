#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wheel/aspect_lines.h"

namespace zephon {
namespace {

// Orbs with every aspect switched off; index 1 conjunction .. 9 opposition.
std::array<double, 12> NoOrbs() { return {}; }

// Points a thousandth of a degree apart near 0 Aries (none aspects another), with the
// Moon exactly at 0; `moved` places some of them.
std::array<double, 14> Points(std::initializer_list<std::pair<int, double>> moved) {
  std::array<double, 14> points{};
  for (int p = 1; p <= 13; ++p) points[p] = (p - 2) * 0.001;
  points[1] = 0.5;
  for (const auto& [point, lon] : moved) points[point] = lon;
  return points;
}

const AspectPair* Find(const AspectLine& lines, double lonA, double lonB) {
  for (const AspectPair& pair : lines)
    if (pair.aspectLonA == lonA && pair.aspectLonB == lonB) return &pair;
  return nullptr;
}

struct SeparationCase {
  std::string what;
  double moon_lon;  // the Sun stands at 0.5
  int orb_entry;
  double orb;
  bool line;
  AspectKind kind;
};

TEST(AspectLinesTest, SeparationsAgainstOrbs) {
  const SeparationCase rows[] = {
      {"185 lies within an opposition orb of 5", 185.5, 9, 5, true, AspectKind::Hard},
      {"195 folds to 165: outside an opposition orb of 14", 195.5, 9, 14, false, AspectKind::Hard},
      {"195 folds to 165: inside an opposition orb of 15", 195.5, 9, 15, true, AspectKind::Hard},
      {"the orb's upper end counts", 127.5, 6, 7, true, AspectKind::Soft},
      {"the orb's lower end counts", 113.5, 6, 7, true, AspectKind::Soft},
      {"just past the orb", 127.75, 6, 7, false, AspectKind::Soft},
      {"an orb of 0 switches the trine off", 120.5, 6, 0, false, AspectKind::Soft},
      {"an orb of -1 switches the trine off", 120.5, 6, -1, false, AspectKind::Soft},
      {"sextile", 60.5, 4, 5, true, AspectKind::Soft},
      {"semisquare", 45.5, 3, 2, true, AspectKind::Hard},
      {"two bodies 3 apart get no conjunction line", 3.5, 1, 8, false, AspectKind::Hard},
  };
  for (const SeparationCase& row : rows) {
    auto orbs = NoOrbs();
    orbs[static_cast<std::size_t>(row.orb_entry)] = row.orb;
    const auto points = Points({{2, row.moon_lon}});
    const AspectLine lines = FindAspectLines(points, orbs, false);
    const AspectPair* pair = Find(lines, 0.5, row.moon_lon);
    EXPECT_EQ(pair != nullptr, row.line) << row.what;
    if (pair && row.line) {
      EXPECT_EQ(pair->aspectKind, row.kind) << row.what;
    }
  }
}

TEST(AspectLinesTest, WideQuincunxCatchesASwitchedOffTrine) {
  auto orbs = NoOrbs();
  orbs[8] = 30;
  const AspectLine lines = FindAspectLines(Points({{2, 120.5}}), orbs, false);
  const AspectPair* pair = Find(lines, 0.5, 120.5);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->aspectKind, AspectKind::Hard);
}

TEST(AspectLinesTest, AnglesAreTreatedApart) {
  auto orbs = NoOrbs();
  orbs[9] = 8;
  orbs[8] = 30;
  orbs[5] = 8;
  // Mars opposite the Ascendant: no line, and the quincunx is not tried.
  const auto points = Points({{5, 180.004}, {7, 90.004}});
  const AspectLine lines = FindAspectLines(points, orbs, false);
  EXPECT_EQ(Find(lines, 180.004, points[6]), nullptr);
  // The Ascendant square the Midheaven never gets a line.
  EXPECT_EQ(Find(lines, points[6], 90.004), nullptr);
  // Mars opposite the Moon does.
  EXPECT_NE(Find(lines, points[2], 180.004), nullptr);
  // With the birth time unknown no line touches an angle.
  for (const AspectPair& pair : FindAspectLines(points, orbs, true)) {
    EXPECT_NE(pair.aspectLonA, points[6]);
    EXPECT_NE(pair.aspectLonB, points[6]);
    EXPECT_NE(pair.aspectLonA, points[7]);
    EXPECT_NE(pair.aspectLonB, points[7]);
  }
}

TEST(AspectLinesTest, PairsInPositionOrder) {
  auto orbs = NoOrbs();
  orbs[5] = 2;
  const AspectLine lines = FindAspectLines(Points({{1, 90}, {13, 180}}), orbs, false);
  // Only the Sun squares anything: every point near 0 Aries, in position order, and
  // Pluto last.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_DOUBLE_EQ(lines[0].aspectLonB, 0);       // Moon
  EXPECT_DOUBLE_EQ(lines[1].aspectLonB, 0.001);   // Mercury
  EXPECT_DOUBLE_EQ(lines.back().aspectLonB, 180); // Pluto, the Sun's last pair
  for (const AspectPair& pair : lines) EXPECT_DOUBLE_EQ(pair.aspectLonA, 90);
}

TEST(AspectLinesTest, AspectListHoldsAllSeventySevenPairs) {
  // Guards the list losing pairs past 70: with a semisextile orb that covers every
  // separation, each pair but the Ascendant with the Midheaven gets its line, in the
  // one-chart and in the two-chart wheels.
  auto orbs = NoOrbs();
  orbs[2] = 200;
  for (OrbRule rule : {OrbRule::PositiveOrbsOnly, OrbRule::ZeroMeansExact}) {
    EXPECT_EQ(FindAspectLines(Points({}), orbs, false, rule).size(), 77u);
    EXPECT_EQ(FindAspectLines(Points({}), orbs, true, rule).size(), 55u);
  }
}

struct PairOrbCase {
  std::string what;
  double moon_lon;  // the Sun stands at 0.5
  std::vector<std::pair<int, double>> orbs;  // orb entry, degrees
  bool line;
  AspectKind kind;
};

TEST(AspectLinesTest, PairWheelsTakeAnOrbOfZeroAsExact) {
  const PairOrbCase rows[] = {
      {"trine within 6", 120.5, {{6, 6}}, true, AspectKind::Soft},
      {"185 apart stays unfolded for an opposition orb of 6", 185.5, {{9, 6}}, true, AspectKind::Hard},
      {"191 apart folds to 169: an opposition orb of 10 misses", 191.5, {{9, 10}}, false, AspectKind::Hard},
      {"191 apart folds to 169: an opposition orb of 11 holds", 191.5, {{9, 11}}, true, AspectKind::Hard},
      {"210 apart is a quincunx of orb 0.5", 210.5, {{8, 0.5}, {7, 14}}, true, AspectKind::Hard},
      {"a quincunx orb of 0 never matches", 150.5, {{8, 0}}, false, AspectKind::Hard},
      {"an orb of 0 matches the exact angle", 120.5, {{6, 0}}, true, AspectKind::Soft},
      {"an orb of 0 misses a quarter degree off", 120.75, {{6, 0}}, false, AspectKind::Soft},
      {"an orb of -1 never matches", 120.5, {{6, -1}}, false, AspectKind::Soft},
      {"the same longitude gets no line", 0.5, {{1, 8}, {2, 29}}, false, AspectKind::Soft},
  };
  for (const PairOrbCase& row : rows) {
    // Every other aspect far off (orb -1), as the pair rule would otherwise see orbs of 0.
    std::array<double, 12> orbs;
    orbs.fill(-1);
    for (const auto& [entry, orb] : row.orbs) orbs[static_cast<std::size_t>(entry)] = orb;
    const auto points = Points({{2, row.moon_lon}});
    const AspectLine lines = FindAspectLines(points, orbs, false, OrbRule::ZeroMeansExact);
    const AspectPair* pair = Find(lines, 0.5, row.moon_lon);
    EXPECT_EQ(pair != nullptr, row.line) << row.what;
    if (pair && row.line) {
      EXPECT_EQ(pair->aspectKind, row.kind) << row.what;
    }
  }
  // The Sun opposite the Ascendant: no line, even with a quincunx orb wide enough.
  std::array<double, 12> orbs;
  orbs.fill(-1);
  orbs[9] = 6;
  orbs[8] = 40;
  const auto points = Points({{6, 180.5}});
  EXPECT_EQ(Find(FindAspectLines(points, orbs, false, OrbRule::ZeroMeansExact), 0.5, 180.5), nullptr);
}

}  // namespace
}  // namespace zephon
