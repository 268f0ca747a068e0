/*
 * Checks the input form's geometry, in twips, on both sides of the screen size where the large
 * layout begins. Each test computes a layout from a screen width and height, then compares chosen
 * controls with positions worked out by hand from the block's left edge, the row step and the
 * spare width of a row. ExpectLayout looks the controls up by name, so the names in the tables
 * must match the layout's own spelling, "command7" included.
 */
#include "input/input_layout.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

struct Expected {
  const char* control;
  double left, top, width, height;
};

// The array's bound is not part of the parameter type, so the caller passes the count. Positions
// come from divisions and get a tolerance of 0.01; widths and heights must match to double
// precision.
void ExpectLayout(const Form4Layout& layout, const Expected (&rows)[], std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Expected& e = rows[i];
    const TwipsRect& r = layout[e.control];
    EXPECT_NEAR(r.left, e.left, 0.01) << e.control << " left: expected " << e.left << ", actual "
                                      << r.left << ", difference " << r.left - e.left;
    EXPECT_NEAR(r.top, e.top, 0.01) << e.control << " top: expected " << e.top << ", actual " << r.top;
    EXPECT_DOUBLE_EQ(r.width, e.width) << e.control << " width";
    EXPECT_DOUBLE_EQ(r.height, e.height) << e.control << " height";
  }
}

// 12000 x 9000 twips: the large layout. Window 12000 x 8600, row step 7400 / 11;
// block 6015 + 100 + 4371 + 630 + 630 = 11746, so L = 127.
TEST(InputLayout, LargeScreenFromTwelveThousandByNineThousand) {
  const Form4Layout layout = ComputeForm4Layout(12000, 9000);
  EXPECT_EQ(layout.font_size, 12);
  // Row n starts at 1200 + n * u, about 672.73 apart, so Label1 in row 2 has its top near 2545.45.
  const double u = 7400.0 / 11;
  // Spare width of row 3 once its controls are placed: 11746 - 10376 = 1370, shared out in
  // fourteenths. Text2(0) takes two of them, so its left is 127 + 3825 + 195.71 = 4147.71.
  const double d3 = 11746 - (3825 + 450 + 450 + 700 + 3300 + 301 + 3 * 450);
  const double d5 = 11746 - (1725 + 1050 + 1695 + 1050 + 1425 + 1050);
  const Expected rows[] = {
      {"Label5", 2992, 100, 6015, 855},
      {"Label1", 127, 1200 + 2 * u, 6015, 195},
      {"Text1", 127 + 6015 + 100, 1200 + 2 * u, 4371, 285},
      {"Command2", 127 + 6015 + 100 + 4371, 1200 + 2 * u, 630, 382.5},
      {"Command4", 127 + 6015 + 100 + 4371 + 630, 1200 + 2 * u, 630, 382.5},
      {"Text2(0)", 127 + 3825 + 2 * d3 / 14, 1200 + 3 * u, 450, 285},
      {"Label8", 127 + 3825 + 1600 + 3300 + 13 * d3 / 14, 1200 + 3 * u, 301, 375},
      {"Text9", 127 + 1725 + 1050 + 1695 + 1050 + 1425 + 5 * d5 / 5.15, 1200 + 5 * u, 1050, 285},
      {"Text17", 127 + 1725 + 1050 + 1695 + 1050 + 1425 + 5 * d5 / 5.15, 1200 + 8 * u, 1050, 285},
      {"Command9", 6000 - 1515, 1200 + 9 * u, 3030, 382.5},
      {"command7", 12000 - 127 - 3030 - 100, 1200 + 9 * u, 3030, 384},
      {"Label14", 120, 1200 + 9.6 * u, 12000 - 120 - 240, 255},
  };
  ExpectLayout(layout, rows, std::size(rows));
  // The period list ends at the same right edge as the year box.
  EXPECT_DOUBLE_EQ(layout["Combo1"].Right(), layout["Text8(2)"].Right());
  EXPECT_DOUBLE_EQ(layout["Combo1"].width, 4150);
}

// Just below the threshold in either direction: design sizes and font size 8.
TEST(InputLayout, DesignSizesJustBelowTheThreshold) {
  // One twip short in either width or height is enough to lose the large layout.
  for (const auto& [width, height] : {std::pair{11999.0, 9000.0}, std::pair{12000.0, 8999.0}}) {
    const Form4Layout layout = ComputeForm4Layout(width, height);
    EXPECT_EQ(layout.font_size, 8) << width << " x " << height;
    EXPECT_DOUBLE_EQ(layout["Text1"].width, 3015);
    EXPECT_DOUBLE_EQ(layout["Command1"].width, 315);
    EXPECT_DOUBLE_EQ(layout["Label14"].width, 8895);
  }
  // 11999 x 9000: block 3975 + 100 + 3015 + 315 + 315 = 7720, L = 2139.
  const Form4Layout layout = ComputeForm4Layout(11999, 9000);
  // Spare width of row 4: 7720 - 6510 = 1210. Text4 stands after 9.5 tenths of it, at 2139 + 3015
  // + 1149.5 = 6303.5. Centred lefts drop the half twip: (11999 - 7720) / 2 = 2139.5 gives 2139.
  const double d4 = 7720 - (3015 + 2865 + 315 + 315);
  const double d6 = 7720 - (5415 + 315 + 315 + 465);
  // The same step as in the large layout, because the window is 8600 high in both and the rows
  // share the 7400 below 1200.
  const double u = 7400.0 / 11;
  const Expected rows[] = {
      {"Label4", 2139, 1200 + 4 * u, 3015, 255},
      {"Text4", 2139 + 3015 + 9.5 * d4 / 10, 1200 + 4 * u, 2865, 285},
      {"Text8(0)", 2139 + 5415 + 9.7 * d6 / 10, 1200 + 6 * u, 315, 285},
      {"Command8", 2139, 1200 + 9 * u, 1515, 255},
      {"Label11", 5714, 1200 + u, 570, 195},
  };
  ExpectLayout(layout, rows, std::size(rows));
  EXPECT_DOUBLE_EQ(layout.window.height, 8600);
}

}  // namespace
}  // namespace zephon
