/*
 * Checks how the window for a new place is laid out from the screen size, both at the large-screen
 * limit and in the positions that come from centring.
 */
#include "archives/new_place_layout.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

TEST(NewPlaceLayoutTest, TheLargeScreenThreshold) {
  EXPECT_TRUE(IsLargeScreen(12000, 9000));
  EXPECT_FALSE(IsLargeScreen(11999, 9000));
  EXPECT_FALSE(IsLargeScreen(12000, 8999));
  EXPECT_EQ(LayOutNewPlaceWindow(12000, 9000, 5100, 4000).fieldFontPoints, 12);
  EXPECT_EQ(LayOutNewPlaceWindow(11999, 9000, 5100, 4000).fieldFontPoints, 8);
}

TEST(NewPlaceLayoutTest, RowsShareOneCentredBlock) {
  // Centring halves the spare room and drops the fraction: (9000 - 5100) / 2 is 1950, and (12000 -
  // 4001) / 2 is 3999.5, kept as 3999.
  const NewPlaceLayout l = LayOutNewPlaceWindow(12000, 9000, 5100, 4001);
  const double block = 8175 + 450 + 450 + 700 + 1500;  // 11275
  EXPECT_EQ(l.window.top, 1950);
  EXPECT_EQ(l.label1.left, 3999);
  EXPECT_EQ(l.label9.left, 362);  // half of 12000 - 11275, whole twips
  EXPECT_DOUBLE_EQ(l.text8[0].left - l.label9.Right(), 1455);
  EXPECT_DOUBLE_EQ(l.text17.Right(), 362 + block);
  EXPECT_DOUBLE_EQ(l.command7.Right(), 12000 - 362 - 100);
  EXPECT_DOUBLE_EQ(l.hScroll1.top, 850);
  EXPECT_DOUBLE_EQ(l.command8.top, 4250);
  EXPECT_EQ(l.command3.width, 630);
  EXPECT_DOUBLE_EQ(l.command3.height, 382.5);
}

}  // namespace
}  // namespace zephon
