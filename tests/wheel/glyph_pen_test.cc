#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "wheel/glyph_pen.h"
#include "wheel/glyph_tables.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

using platform::Primitive;
using platform::PrimitiveKind;

class GlyphPenTest : public ::testing::Test {
 protected:
  // Draws `glyph` with the pen at (100, 100) and returns what it drew.
  std::vector<Primitive> Draw(std::string_view glyph) {
    pen.penX = 100;
    pen.penY = 100;
    const std::size_t before = canvas.Drawing().primitives.size();
    DrawGlyph(canvas, pen, palette, glyph);
    const auto& all = canvas.Drawing().primitives;
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }

  platform::HeadlessSession session;
  testing::WheelCanvas canvas;
  PenState pen;
  ColourTable palette = ScreenPalette();
};

struct Segment {
  double x1, y1, x2, y2;
};

void ExpectLines(const std::vector<Primitive>& drawn, const std::vector<Segment>& expected) {
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Primitive& p = drawn[i];
    const Segment& e = expected[i];
    EXPECT_EQ(p.kind, PrimitiveKind::Line) << "stroke " << i;
    EXPECT_NEAR(p.user_x1, e.x1, 1e-9) << "stroke " << i << " x1 " << p.user_x1 << " expected " << e.x1;
    EXPECT_NEAR(p.user_y1, e.y1, 1e-9) << "stroke " << i << " y1 " << p.user_y1 << " expected " << e.y1;
    EXPECT_NEAR(p.user_x2, e.x2, 1e-9) << "stroke " << i << " x2 " << p.user_x2 << " expected " << e.x2;
    EXPECT_NEAR(p.user_y2, e.y2, 1e-9) << "stroke " << i << " y2 " << p.user_y2 << " expected " << e.y2;
  }
}

TEST_F(GlyphPenTest, EveryStoredGlyphDrawsAroundItsStart) {
  GlyphTables tables;
  LoadGlyphStrings(tables);
  std::vector<std::string> glyphs(tables.signStrings.begin() + 1, tables.signStrings.end());
  glyphs.insert(glyphs.end(), tables.pointStrings.begin() + 1, tables.pointStrings.end());
  ASSERT_EQ(glyphs.size(), 23u);
  for (const std::string& glyph : glyphs) {
    const auto drawn = Draw(glyph);
    EXPECT_GE(drawn.size(), 2u) << glyph;
    for (const Primitive& p : drawn) {
      // Every stroke stays within a glyph's span of the pen's start.
      const double reach = p.kind == PrimitiveKind::Line ? std::max({std::fabs(p.user_x1 - 100), std::fabs(p.user_y1 - 100),
                                                                     std::fabs(p.user_x2 - 100), std::fabs(p.user_y2 - 100)})
                                                         : std::max(std::fabs(p.user_x1 - 100), std::fabs(p.user_y1 - 100)) +
                                                               p.user_radius;
      EXPECT_LE(reach, 25) << glyph;
    }
  }
  GlyphTables again;
  LoadGlyphStrings(again);
  EXPECT_EQ(again.signStrings, tables.signStrings);
  EXPECT_EQ(tables.signStrings[6], "bl5bu3e2d9u6e3d9u6e3d9u9r1d4g2  ");
  EXPECT_EQ(tables.pointStrings[11], "bd4bl3x2br6x2bu2u5bl3a3000180bl3d5 ");
}

TEST_F(GlyphPenTest, AriesMovesWithoutDrawingThenStrokes) {
  ExpectLines(Draw("bu5bl6f5d6r1u6e5 "), {{91, 92.5, 98.5, 100},
                                           {98.5, 100, 98.5, 109},
                                           {98.5, 109, 100, 109},
                                           {100, 109, 100, 100},
                                           {100, 100, 107.5, 92.5}});
  EXPECT_DOUBLE_EQ(pen.penX, 107.5);
  EXPECT_DOUBLE_EQ(pen.penY, 92.5);
}

TEST_F(GlyphPenTest, SunIsTwoCirclesAndThePenStays) {
  const auto drawn = Draw("x5x1");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Ellipse);
  EXPECT_TRUE(drawn[0].full_ellipse);
  EXPECT_DOUBLE_EQ(drawn[0].user_radius, 7.5);
  EXPECT_DOUBLE_EQ(drawn[1].user_radius, 1.5);
  EXPECT_DOUBLE_EQ(drawn[1].user_x1, 100);
  EXPECT_DOUBLE_EQ(pen.penX, 100);
  EXPECT_DOUBLE_EQ(pen.penY, 100);
}

TEST_F(GlyphPenTest, CountsOfOneAndTwoDigits) {
  // "r10" is ten steps, also as the last characters of the string; "bl10" moves 15.
  ExpectLines(Draw("bl10r10"), {{85, 100, 100, 100}});
  ExpectLines(Draw("r1 0"), {{100, 100, 101.5, 100}});
  // A blank between the letter and its count is skipped.
  ExpectLines(Draw("d 12"), {{100, 100, 100, 118}});
}

TEST_F(GlyphPenTest, ArcTakesSevenFixedCharacters) {
  const auto drawn = Draw("bl3bd3x2br2u6br2a2000180br2d4br1a1180359");
  std::vector<const Primitive*> arcs;
  for (const Primitive& p : drawn)
    if (p.kind == PrimitiveKind::Ellipse && !p.full_ellipse) arcs.push_back(&p);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_DOUBLE_EQ(arcs[0]->user_radius, 3);
  EXPECT_DOUBLE_EQ(arcs[0]->start_rad, 0);
  EXPECT_DOUBLE_EQ(arcs[0]->end_rad, 180 * 6.283185 / 360);
  EXPECT_DOUBLE_EQ(arcs[1]->user_radius, 1.5);
  EXPECT_DOUBLE_EQ(arcs[1]->start_rad, 180 * 6.283185 / 360);
  EXPECT_DOUBLE_EQ(arcs[1]->end_rad, 359 * 6.283185 / 360);
  // The arc's centre is the pen; arcs do not move it.
  EXPECT_DOUBLE_EQ(arcs[0]->user_x1, 100 - 4.5 + 3 + 3);
  EXPECT_DOUBLE_EQ(arcs[0]->user_y1, 100 + 4.5 - 9);
}

TEST_F(GlyphPenTest, ColourCommandSetsPenAndSurfaceColour) {
  Draw("c 1");
  EXPECT_EQ(pen.glyphColour, 1);
  EXPECT_EQ(canvas.ForeColor(), 0xA00000u);
  Draw("C3");
  EXPECT_EQ(pen.glyphColour, 3);
  Draw("c4");
  // A later glyph without a colour command draws in the colour left in force.
  const auto drawn = Draw("x2");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].colour, palette[4]);
  // A colour outside the palette is ignored.
  Draw("c99");
  EXPECT_EQ(pen.glyphColour, 4);
}

TEST_F(GlyphPenTest, OddStringsFollowTheReadingRules) {
  // Two "B" in a row: the second is the command of the first, so the move draws.
  ExpectLines(Draw("bbr2"), {{100, 100, 103, 100}});
  // A move followed by a letter moves 0 and loses that letter; the digit is skipped.
  ExpectLines(Draw("ux2"), {{100, 100, 100, 100}});
  // Fewer than two characters, or a lone trailing letter, draw nothing.
  EXPECT_TRUE(Draw("x").empty());
  EXPECT_TRUE(Draw("").empty());
  ExpectLines(Draw("r2u"), {{100, 100, 103, 100}});
  // Upper and lower case draw alike.
  ExpectLines(Draw("BU2R2"), {{100, 97, 103, 97}});
}

}  // namespace
}  // namespace zephon
