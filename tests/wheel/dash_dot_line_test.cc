#include <vector>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "wheel/dash_dot_line.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

struct Segment {
  double x1, y1, x2, y2;
};

constexpr std::uint32_t kInk = 0x123456;

std::vector<Segment> Draw(double x1, double y1, double x2, double y2) {
  platform::HeadlessSession session;
  testing::WheelCanvas canvas;
  canvas.SetForeColor(0x00FF00);
  DrawDashDotLine(canvas, kInk, x1, y1, x2, y2);
  std::vector<Segment> segments;
  for (const auto& p : canvas.Drawing().primitives) {
    EXPECT_EQ(p.colour, kInk) << "every segment takes the given colour, not the surface's";
    segments.push_back({p.user_x1, p.user_y1, p.user_x2, p.user_y2});
  }
  return segments;
}

void ExpectSegments(const std::vector<Segment>& drawn, const std::vector<Segment>& expected) {
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Segment& d = drawn[i];
    const Segment& e = expected[i];
    EXPECT_NEAR(d.x1, e.x1, 1e-9) << "segment " << i << ": x1 " << d.x1 << ", expected " << e.x1;
    EXPECT_NEAR(d.y1, e.y1, 1e-9) << "segment " << i << ": y1 " << d.y1 << ", expected " << e.y1;
    EXPECT_NEAR(d.x2, e.x2, 1e-9) << "segment " << i << ": x2 " << d.x2 << ", expected " << e.x2;
    EXPECT_NEAR(d.y2, e.y2, 1e-9) << "segment " << i << ": y2 " << d.y2 << ", expected " << e.y2;
  }
}

TEST(DashDotLineTest, HorizontalLineDotsFirstThenDashes) {
  const std::vector<Segment> expected = {
      {124, 50, 124.6, 50}, {151, 50, 151.6, 50},                        // dots
      {100, 50, 121, 50},   {127, 50, 148, 50},   {154, 50, 160, 50}};  // dashes, the last cut
  ExpectSegments(Draw(100, 50, 160, 50), expected);
  // Given the other way round, the pattern still starts at the smaller x.
  ExpectSegments(Draw(160, 50, 100, 50), expected);
}

TEST(DashDotLineTest, SteepAndVerticalLinesStepAlongY) {
  ExpectSegments(Draw(10, 100, 10, 130), {{10, 124, 10, 124.6}, {10, 100, 10, 121}, {10, 127, 10, 130}});
  // A hair steeper than 45 degrees steps along y: the dash is 21 long in y.
  const auto steep = Draw(0, 0, 29.9, 30);
  ASSERT_FALSE(steep.empty());
  EXPECT_NEAR(steep.back().y2 - steep.back().y1, 30 - 27, 1e-9);
  // Exactly 45 degrees steps along x; the dot follows the slope.
  ExpectSegments(Draw(0, 0, 30, -30), {{24, -24, 24.6, -24.6}, {0, 0, 21, -21}, {27, -27, 30, -30}});
}

TEST(DashDotLineTest, ShortLinesAndPoints) {
  EXPECT_TRUE(Draw(5, 5, 5, 5).empty());
  ExpectSegments(Draw(0, 0, 15, 3), {{0, 0, 15, 3}});
  // Shorter than 24 along its axis: one dash cut at 21, no dot.
  ExpectSegments(Draw(0, 0, 23, 0), {{0, 0, 21, 0}});
}

}  // namespace
}  // namespace zephon
