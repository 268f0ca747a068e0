/*
 * Fills the crossing tables by hand and compares the plotter lines that WriteMapLabels makes from
 * them. Each table is indexed by slot, and zero means nothing was recorded there. Side entries are
 * latitude plus 60, top and bottom entries longitude plus 180, so a larger top or bottom entry
 * lies further west and has a smaller X. The helpers pick one kind of label out of the lines,
 * which lets a case state only the positions it is about.
 */
#include "plotter/map_labels.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plot_fixture.h"

namespace zephon {
namespace {

std::vector<std::string> Labels(const MapLabelTables& tables) {
  HpglText plot;
  WriteMapLabels(plot, tables);
  return testing::PlotLines(plot.Text());
}

// The X of every "pu;pa" line, in order.
std::vector<std::string> EdgeLabelMoves(const std::vector<std::string>& lines) {
  // The edge labels are written with lower-case "pu;pa" and the others with capitals, so the
  // prefix alone separates them. A label moves the pen once for each of its two letters, and its
  // column therefore appears twice in a row.
  std::vector<std::string> moves;
  for (const std::string& line : lines)
    if (line.rfind("pu;pa", 0) == 0) moves.push_back(line.substr(5, line.find(',') - 5));
  return moves;
}

TEST(MapLabelsTest, NothingRecordedWritesOnlyTheEnd) { EXPECT_EQ(Labels({}), std::vector<std::string>{"PU;"}); }

TEST(MapLabelsTest, ARightEdgeLabel) {
  MapLabelTables tables;
  tables.rightEdgeCrossings[3] = 100;  // Venus rising, latitude 40
  // Latitude 40 lies at Y 3954; the two letters start 72 units below and above it.
  EXPECT_EQ(Labels(tables), (std::vector<std::string>{"pu;pa 10200, 3882", ";si.12,.25;lbV\x03", "pu;pa 10200, 4026",
                                                      ";si.12,.25;lbA\x03", "PU;"}));
}

TEST(MapLabelsTest, EdgeLabelsMoveApartInOneSweep) {
  // A label steps 120 units into the map for each lower slot within 260 units of height. With
  // entries 60, 61 and 62 the third is close to two others and moves 240. In the chain 10, 15, 20
  // the third is close to the second only, so it moves once and lands in the second's column.
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> right;  // slot, entry
    std::vector<std::pair<int, int>> left;
    std::vector<std::string> moves;
  } cases[] = {
      {"three close on the right",
       {{2, 60}, {5, 61}, {9, 62}},
       {},
       {" 10200", " 10200", " 10080", " 10080", " 9960", " 9960"}},
      {"three close on the left", {}, {{2, 60}, {5, 61}, {9, 62}}, {" 100", " 100", " 220", " 220", " 340", " 340"}},
      {"261 apart", {{1, 29}, {2, 37}}, {}, {" 10200", " 10200", " 10200", " 10200"}},
      {"260 apart", {{1, 42}, {2, 51}}, {}, {" 10200", " 10200", " 10080", " 10080"}},
      {"a chain shares a column",
       {{1, 10}, {2, 15}, {3, 20}},
       {},
       {" 10200", " 10200", " 10080", " 10080", " 10080", " 10080"}},
  };
  for (const auto& c : cases) {
    MapLabelTables tables;
    for (const auto& [slot, entry] : c.right) tables.rightEdgeCrossings[slot] = entry;
    for (const auto& [slot, entry] : c.left) tables.leftEdgeCrossings[slot] = entry;
    EXPECT_EQ(EdgeLabelMoves(Labels(tables)), c.moves) << c.what;
  }
}

// The top labels: (leader end X, text X) of each, in the order written.
std::vector<std::pair<std::string, std::string>> TopLabels(const std::vector<std::string>& lines) {
  std::vector<std::pair<std::string, std::string>> labels;
  // A top label is three lines: the move to the crossing, the leader drawn down to its end, and
  // the text. The bound i + 2 keeps both look-ahead lines inside the vector.
  for (std::size_t i = 0; i + 2 < lines.size(); ++i)
    if (lines[i + 1].rfind(";PD;PA", 0) == 0 && lines[i + 2].rfind("PU;PA", 0) == 0 &&
        lines[i + 2].find(";SI") != std::string::npos)
      labels.push_back({lines[i + 1].substr(6, lines[i + 1].find(',') - 6), lines[i + 2]});
  return labels;
}

TEST(MapLabelsTest, TopLabelsSideBySideFromWestToEast) {
  MapLabelTables one;
  one.topEdgeCrossings[4] = 200;
  const std::vector<std::string> lines = Labels(one);
  // Entry 200 is longitude 20, at X 4241. The leader runs from there to the middle of the label's
  // share of the 10000 unit width, and the text starts 100 units left of that.
  EXPECT_EQ(lines[0], "PU;PA 4241, 5069");
  EXPECT_EQ(lines[1], ";PD;PA 5000, 6350;");
  EXPECT_EQ(lines[2], "PU;PA 4900, 6400;SI.12,.25;LBAR\x03");

  MapLabelTables two;
  two.topEdgeCrossings[4] = 200;
  two.topEdgeCrossings[14] = 200;  // equal keys: the higher slot first
  EXPECT_EQ(TopLabels(Labels(two)),
            (std::vector<std::pair<std::string, std::string>>{{" 2500", "PU;PA 2400, 6400;SI.12,.25;LBDR\x03"},
                                                              {" 7500", "PU;PA 7400, 6400;SI.12,.25;LBAR\x03"}}));

  MapLabelTables twenty;
  // Twenty labels get 500 units each, so the leader ends run from 250 to 9750. Slot 20 holds entry
  // 200, the largest, and comes first.
  for (int slot = 1; slot <= 20; ++slot) twenty.topEdgeCrossings[slot] = 10 * slot;
  const auto labels = TopLabels(Labels(twenty));
  ASSERT_EQ(labels.size(), 20u);
  EXPECT_EQ(labels.front().first, " 250");
  EXPECT_EQ(labels.front().second, "PU;PA 150, 6400;SI.12,.25;LBDL\x03");  // slot 20, the westernmost
  EXPECT_EQ(labels.back().first, " 9750");
}

// One set of bottom entries with the lines it must give; the closing "PU;" is left out here and
// added in the loop.
struct BottomCase {
  const char* what;
  std::vector<std::pair<int, int>> entries;  // slot, entry
  std::vector<std::string> lines;
};

TEST(MapLabelsTest, BottomLabelsOfTheLines) {
  const BottomCase cases[] = {
      {"one MC line", {{1, 100}}, {"PU;PA 7250, 459;SI.12,.25;LBS\x03", "PU;PA 7250, 297", ";SI.12,.25;LBM\x03"}},
      {"3 degrees apart: the eastern one moves 4 east",
       {{1, 100}, {12, 103}},
       {"PU;PA 7371, 459;SI.12,.25;LBS\x03", "PU;PA 7371, 297", ";SI.12,.25;LBM\x03",
        "PU;PA 7159, 459;SI.12,.25;LBM\x03", "PU;PA 7159, 297", ";SI.12,.25;LBF\x03"}},
      {"5 degrees apart stay",
       {{1, 100}, {2, 105}},
       {"PU;PA 7250, 459;SI.12,.25;LBS\x03", "PU;PA 7250, 297", ";SI.12,.25;LBM\x03",
        "PU;PA 7099, 459;SI.12,.25;LBM\x03", "PU;PA 7099, 297", ";SI.12,.25;LBM\x03"}},
      {"at the left edge, inside the map",
       {{10, 340}},
       {"PU;PA-20, 723;SI.12,.25;LBL\x03", "PU;PA-20, 580", ";SI.12,.25;LBM\x03"}},
      {"339 inside too", {{10, 339}}, {"PU;PA 10, 723;SI.12,.25;LBL\x03", "PU;PA 10, 580", ";SI.12,.25;LBM\x03"}},
      {"338 below", {{10, 338}}, {"PU;PA 40, 459;SI.12,.25;LBL\x03", "PU;PA 40, 297", ";SI.12,.25;LBM\x03"}},
      {"beyond the right edge, alone",
       {{5, -1}},
       {"PU;PA 10310, 459;SI.12,.25;LBG\x03", "PU;PA 10310, 297", ";SI.12,.25;LBM\x03"}},
  };
  for (const BottomCase& c : cases) {
    MapLabelTables tables;
    for (const auto& [slot, entry] : c.entries) tables.axisLineLongitudes[slot] = entry;
    std::vector<std::string> expected = c.lines;
    expected.push_back("PU;");
    EXPECT_EQ(Labels(tables), expected) << c.what;
  }
}

TEST(MapLabelsTest, MovedOrNegativeBottomEntriesBecomeOne) {
  MapLabelTables tables;
  tables.axisLineLongitudes[1] = 3;
  tables.axisLineLongitudes[2] = 5;   // 3 becomes -1, then 1
  tables.axisLineLongitudes[5] = -1;  // paired with another entry: 1
  const std::vector<std::string> lines = Labels(tables);
  EXPECT_EQ(lines[0], "PU;PA 10249, 459;SI.12,.25;LBS\x03");
  EXPECT_EQ(lines[6], "PU;PA 10249, 459;SI.12,.25;LBG\x03");
}

}  // namespace
}  // namespace zephon
