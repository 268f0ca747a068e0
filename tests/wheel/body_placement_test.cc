/*
 * Checks the two ways of keeping crowded glyphs on the wheel apart: StackingOffsets moves a body
 * to another radius, in steps of 15, and FannedLongitudes moves it along the circle, in steps of
 * 10 degrees. Both take the output of SortBodies, so their results are in order of longitude and
 * not of slot. CheckRows uses sortOrder to lead each result back to the slot it came from. Arrays
 * are used from index 1.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wheel/body_placement.h"

namespace zephon {
namespace {

// The named longitudes go to the first slots; the remaining bodies stand far away,
// 20 degrees apart from 170 on, so they neither crowd nor join a run.
SortedBodies Bodies(const std::vector<double>& named) {
  // With four named bodies, slots 5 to 11 get 170, 190 and so on to 290. Named longitudes should
  // keep clear of that stretch, or a filler could join their run.
  SlotLongitudes longitudes{};
  for (int slot = 1; slot <= kWheelBodies; ++slot)
    longitudes[slot] = slot <= static_cast<int>(named.size()) ? named[slot - 1] : 150 + 20.0 * (slot - static_cast<int>(named.size()));
  return SortBodies(longitudes);
}

// One chart and the values wanted for it. `expected` needs as many entries as `longitudes`, since
// its size decides which slots are compared.
struct PlacementCase {
  std::string what;
  std::vector<double> longitudes;
  std::vector<double> expected;  // for the named bodies, in the same order
};

void CheckRows(const std::vector<PlacementCase>& rows,
               std::array<double, kWheelBodies + 1> (*place)(const SortedBodies&)) {
  for (const PlacementCase& row : rows) {
    const SortedBodies sorted = Bodies(row.longitudes);
    const auto placed = place(sorted);
    for (int k = 1; k <= kWheelBodies; ++k) {
      // Slots count from 1 and the lists from 0. A filler's number lies beyond the expected values
      // and is skipped.
      const std::size_t named = static_cast<std::size_t>(sorted.sortOrder[k] - 1);
      if (named >= row.expected.size()) continue;
      EXPECT_DOUBLE_EQ(placed[k], row.expected[named])
          << row.what << ": body at " << sorted.wheelWork[k] << " expected " << row.expected[named] << ", got "
          << placed[k];
    }
  }
}

// Slots 1 and 3 both stand at 50. They must come out as 1, then 3, because placement leaves the
// first of two equal bodies where it is and moves the second.
TEST(BodyPlacementTest, SortKeepsSlotOrderForEqualLongitudes) {
  const SortedBodies sorted = Bodies({50, 30, 50, 10});
  EXPECT_EQ(sorted.sortOrder[1], 4);
  EXPECT_EQ(sorted.sortOrder[2], 2);
  EXPECT_EQ(sorted.sortOrder[3], 1);
  EXPECT_EQ(sorted.sortOrder[4], 3);
  EXPECT_DOUBLE_EQ(sorted.wheelWork[4], 50);
}

TEST(BodyPlacementTest, StackingOffsets) {
  // Distance is measured from the first body of the run: in 10, 14, 18 the last is only 4 from its
  // neighbour but 8 from 10, so it returns to offset 0. After 60 the next level is 0 again.
  CheckRows({{"exactly 6 apart stack", {10, 16}, {0, 15}},
             {"6.01 apart both stay", {10, 16.01}, {0, 0}},
             {"a run ends more than 6 from its first body", {10, 14, 18}, {0, 15, 0}},
             {"four close bodies climb", {10, 12, 14, 16}, {0, 15, 30, 45}},
             {"level six is the base radius again", {100, 101, 102, 103, 104, 105}, {0, 15, 30, 45, 60, 0}}},
            StackingOffsets);
}

TEST(BodyPlacementTest, LastBodyNearTheFirstAcrossAries) {
  // The fillers must not sit at the top of the zodiac here: put every body in.
  SlotLongitudes near{0, 1, 40, 70, 100, 130, 160, 190, 220, 250, 280, 358};
  // 358 and 1 are 3 apart across 0 Aries, and the last body moves to 30. With 4 in place of 1 they
  // are exactly 6 apart and it stays, although 6 still stacks inside a run.
  EXPECT_DOUBLE_EQ(StackingOffsets(SortBodies(near))[11], 30);
  SlotLongitudes apart{0, 4, 40, 70, 100, 130, 160, 190, 220, 250, 280, 358};
  EXPECT_DOUBLE_EQ(StackingOffsets(SortBodies(apart))[11], 0);
}

TEST(BodyPlacementTest, StackingNeverClimbsPastItsLevels) {
  // Guards the level search running past its six levels and reading levels that were
  // never set for this chart: eleven bodies in one crowd stay on the five radii.
  SlotLongitudes crowd{0, 100, 100.5, 101, 101.5, 102, 102.5, 103, 103.5, 104, 104.5, 105};
  // The crowd spans 5 degrees, so all eleven bodies lie within 6 of the first and the levels have
  // to be reused.
  const auto offsets = StackingOffsets(SortBodies(crowd));
  for (int k = 1; k <= kWheelBodies; ++k) {
    const double offset = offsets[k];
    EXPECT_TRUE(offset == 0 || offset == 15 || offset == 30 || offset == 45 || offset == 60)
        << "body " << k << " offset " << offset;
  }
  EXPECT_EQ(offsets, StackingOffsets(SortBodies(crowd))) << "nothing carries over between charts";
}

TEST(BodyPlacementTest, FanningSpreadsRunsTenDegreesApart) {
  // Each body is compared with the moved glyph before it: 105 goes to 110, so 112 goes to 120 and
  // 125 to 130, while 140 is a full 10 beyond and stays. Results may pass 360, as 358 does when it
  // becomes 372.
  CheckRows({{"a run grows while each body is less than 10 beyond the glyph before",
              {100, 105, 112, 125, 140},
              {100, 110, 120, 130, 140}},
             {"equal longitudes: the lower slot keeps its place", {60, 60}, {60, 70}},
             {"nothing spreads across 0 Aries", {3, 352, 355, 358}, {3, 352, 362, 372}}},
            FannedLongitudes);
}

TEST(BodyPlacementTest, StackingOfThePairWheelExamples) {
  // 16 is exactly 6 from 10 and climbs to 45; 17 is 7 from it and falls back to 0, though it is
  // only 2 from 15.
  CheckRows({{"three within 6 climb", {10, 13, 15}, {0, 15, 30}},
             {"a fourth still within 6 of the run's first climbs on", {10, 13, 15, 16}, {0, 15, 30, 45}},
             {"a fifth more than 6 from that first body comes back", {10, 13, 15, 16, 20}, {0, 15, 30, 45, 0}},
             {"a fourth 7 from the first comes back", {10, 13, 15, 17}, {0, 15, 30, 0}},
             {"equal longitudes: the lower slot stays, the other climbs", {80, 80}, {0, 15}}},
            StackingOffsets);
}

TEST(BodyPlacementTest, FanningOfThePairWheelExamples) {
  // 115 is 13 beyond 102 but only 5 beyond that body's new place at 110, so it joins the run and
  // moves to 120.
  CheckRows({{"a tight run", {100, 102, 103, 130}, {100, 110, 120, 130}},
             {"a run carried on by its spreading", {100, 102, 115, 116}, {100, 110, 120, 130}},
             {"12 apart stay", {100, 112}, {100, 112}},
             {"the last body goes past 360, the first is not moved", {5, 350, 355}, {5, 350, 360}}},
            FannedLongitudes);
}

}  // namespace
}  // namespace zephon
