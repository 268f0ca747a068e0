// The glyph pen and the dash-dot line on a printer page: strokes in page units, the
// pen's colour taken from the printer's palette, and dots of 0.3 units.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/printer.h"
#include "wheel/dash_dot_line.h"
#include "wheel/print/chart_page.h"
#include "wheel/print/printed_wheel_page.h"

namespace zephon {
namespace {

struct Stroke {
  double x1, y1, x2, y2;
};

class PrintedPenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpChartPage(state, printer(), 2.4, std::nullopt);
    state.wheel.pen = {100, 100, 0};
  }
  platform::Printer& printer() { return platform::CurrentPrinter(); }

  // Keeps only the straight lines, in the order they were drawn; circles and arcs are left out and
  // have to be checked on the primitives themselves.
  std::vector<Stroke> Strokes() {
    std::vector<Stroke> strokes;
    for (const auto& p : printer().Drawing().primitives)
      if (p.kind == platform::PrimitiveKind::Line) strokes.push_back({p.user_x1, p.user_y1, p.user_x2, p.user_y2});
    return strokes;
  }

  // The count is asserted first because the loop reads both lists by the same index. A failed
  // assertion leaves only this helper, so the calling test goes on with its next case.
  static void ExpectStrokes(const std::string& what, const std::vector<Stroke>& drawn,
                            const std::vector<Stroke>& expected) {
    ASSERT_EQ(drawn.size(), expected.size()) << what;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const Stroke& d = drawn[i];
      const Stroke& e = expected[i];
      EXPECT_TRUE(std::abs(d.x1 - e.x1) < 1e-9 && std::abs(d.y1 - e.y1) < 1e-9 && std::abs(d.x2 - e.x2) < 1e-9 &&
                  std::abs(d.y2 - e.y2) < 1e-9)
          << what << " stroke " << i << ": expected (" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2
          << "), got (" << d.x1 << ", " << d.y1 << ")-(" << d.x2 << ", " << d.y2 << ")";
    }
  }

  void TearDown() override { AbandonChartPage(printer()); }

  platform::HeadlessSession session;
  SystemState state;
};

TEST_F(PrintedPenTest, MovesStrokeInPageUnits) {
  struct Case {
    std::string glyph;
    std::vector<Stroke> strokes;
    double end_x, end_y;
  };
  // One glyph unit is 1.5 page units here, so U5 goes up 7.5, from 100 to 92.5. At most two digits
  // count: R123 moves 12 units, or 18, and the 3 is skipped. A second B uses up the blank move of
  // the first, so BBU5 draws. In UR2 the U takes the two characters after it as its number, gets 0
  // and draws a stroke of no length, while a bare R at the end draws nothing.
  const Case cases[] = {
      {"U5", {{100, 100, 100, 92.5}}, 100, 92.5},
      {"u 5", {{100, 100, 100, 92.5}}, 100, 92.5},
      {"R123", {{100, 100, 118, 100}}, 118, 100},
      {"R2U2", {{100, 100, 103, 100}, {103, 100, 103, 97}}, 103, 97},
      {"BBU5", {{100, 100, 100, 92.5}}, 100, 92.5},
      {"Z5R2", {{100, 100, 103, 100}}, 103, 100},
      {"UR2", {{100, 100, 100, 100}}, 100, 100},
      {"BU5", {}, 100, 92.5},
      {"R", {}, 100, 100},
  };
  for (const Case& c : cases) {
    // The page is cleared and the pen put back for each case, since the strokes pile up on the
    // page and the pen stays where the last glyph ended.
    printer().Cls();
    state.wheel.pen.penX = state.wheel.pen.penY = 100;
    PrintGlyph(state, printer(), c.glyph);
    ExpectStrokes(c.glyph, Strokes(), c.strokes);
    EXPECT_DOUBLE_EQ(state.wheel.pen.penX, c.end_x) << c.glyph;
    EXPECT_DOUBLE_EQ(state.wheel.pen.penY, c.end_y) << c.glyph;
  }
}

// The pen first moves up unseen to 92.5. X2 then draws a circle of radius 2 x 1.5 = 3, and
// A2000180 an arc whose last three digits are its end angle of 180 degrees. R2 starting from (100,
// 92.5) shows that neither of them moved the pen.
TEST_F(PrintedPenTest, CircleAndArcLeaveThePenInPlace) {
  PrintGlyph(state, printer(), "BU5X2A2000180R2");
  const auto& primitives = printer().Drawing().primitives;
  ASSERT_EQ(primitives.size(), 3u);
  EXPECT_TRUE(primitives[0].full_ellipse);
  EXPECT_DOUBLE_EQ(primitives[0].user_radius, 3);
  EXPECT_DOUBLE_EQ(primitives[0].user_y1, 92.5);
  EXPECT_FALSE(primitives[1].full_ellipse);
  EXPECT_NEAR(primitives[1].end_rad, 3.1415925, 1e-6) << "180 degrees by the turn of 6.283185";
  ExpectStrokes("R2 after the arc", Strokes(), {{100, 92.5, 103, 92.5}});
}

TEST_F(PrintedPenTest, ColourCommandSetsThePrintersColourAndNotThePreference) {
  // The preference is 1, unlike the colours 4 and 3 used below, so a colour command that wrote to
  // it would show in the last check.
  state.preferences.colourCharts = 1;
  FillPrinterPalette(state.wheel.colourTable, 1);
  PrintGlyph(state, printer(), "c4");
  EXPECT_EQ(state.wheel.pen.glyphColour, 4);
  EXPECT_EQ(printer().ForeColor(), 0x0000FFu);
  PrintGlyph(state, printer(), "C3R2");
  EXPECT_EQ(printer().ForeColor(), 0u);
  EXPECT_EQ(printer().Drawing().primitives.back().colour, 0u);
  EXPECT_EQ(state.preferences.colourCharts, 1);
}

TEST_F(PrintedPenTest, DashDotHasShortDotsOnPaper) {
  // The pattern repeats every 27 units: a dash of 21, a gap of 3, then the dot at 24. The last
  // dash starts at 81 and is cut from 102 to 100, and its dot at 105 falls past the end. All dots
  // are drawn before the dashes.
  const std::vector<Stroke> expected = {
      {24, 0, 24.3, 0}, {51, 0, 51.3, 0}, {78, 0, 78.3, 0},                 // dots
      {0, 0, 21, 0},    {27, 0, 48, 0},   {54, 0, 75, 0},   {81, 0, 100, 0}};  // dashes
  DrawDashDotLine(printer(), 0, 0, 0, 100, 0, kPrintedDot);
  ExpectStrokes("left to right", Strokes(), expected);
  printer().Cls();
  DrawDashDotLine(printer(), 0, 100, 0, 0, 0, kPrintedDot);
  ExpectStrokes("right to left", Strokes(), expected);
  printer().Cls();
  // The pattern is measured along each axis and not along the slope, so the first dash ends at
  // (21, 21) and the second is cut at (30, 30).
  DrawDashDotLine(printer(), 0, 0, 0, 30, 30, kPrintedDot);
  ExpectStrokes("diagonal", Strokes(), {{24, 24, 24.3, 24.3}, {0, 0, 21, 21}, {27, 27, 30, 30}});
}

}  // namespace
}  // namespace zephon
