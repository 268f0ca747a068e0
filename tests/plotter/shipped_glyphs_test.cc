// The glyph files that come with the program: made by tools/make_plotter_glyphs from the
// screen glyphs, and drawing what the screen draws.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/chart_window_state.h"
#include "common/file_channels.h"
#include "platform/files.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "plot_fixture.h"
#include "plotter/plotter_glyphs.h"
#include "plotter/plotter_planets.h"
#include "plotter_glyph_files.h"
#include "wheel/glyph_pen.h"
#include "wheel/glyph_tables.h"

namespace zephon {
namespace {

using platform::Primitive;
using platform::PrimitiveKind;

struct Point {
  double x, y;
};
using Polyline = std::vector<Point>;

std::string ShippedFile(std::string_view name) {
  return testing::ReadBytes(std::string(ZEPHON_SOURCE_DATA_DIR) + "/" + std::string(name));
}

// The first line of `shipped` that `made` does not have, or nothing when they agree.
std::optional<std::string> FirstDifferingLine(const std::string& made, const std::string& shipped) {
  if (made == shipped) return std::nullopt;
  std::size_t at = 0;
  while (at < made.size() && at < shipped.size() && made[at] == shipped[at]) ++at;
  const std::size_t line_start = shipped.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = line_start == std::string::npos ? 0 : line_start + 1;
  const int line =
      1 + static_cast<int>(std::count(shipped.begin(), shipped.begin() + static_cast<std::ptrdiff_t>(from), '\n'));
  return "line " + std::to_string(line) + ": " + shipped.substr(from, shipped.find('\r', from) - from);
}

// Comparing with nullopt makes a failure print the first differing line instead of two whole
// files.
TEST(ShippedGlyphFilesTest, TheGeneratorMakesThemByteForByte) {
  const plotter_glyphs::GlyphFileTexts made = plotter_glyphs::MakePlotterGlyphFiles();
  EXPECT_EQ(FirstDifferingLine(made.signs, ShippedFile(kSignGlyphFileName)), std::nullopt)
      << "remake with build/tools/make_plotter_glyphs data";
  EXPECT_EQ(FirstDifferingLine(made.bodies, ShippedFile(kBodyGlyphFileName)), std::nullopt)
      << "remake with build/tools/make_plotter_glyphs data";
}

double SegmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // The foot of the perpendicular is held between the ends: for a segment from 0,0 to 10,0 and the
  // point 13,4, t is cut from 1.3 to 1 and the distance is 5. A segment of no length counts as a
  // point, which avoids dividing zero by zero.
  const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Distance from `p` to a drawn line, circle or arc (arcs counter-clockwise as seen,
// y downwards).
double PrimitiveDistance(Point p, const Primitive& drawn) {
  if (drawn.kind == PrimitiveKind::Line)
    return SegmentDistance(p, {drawn.user_x1, drawn.user_y1}, {drawn.user_x2, drawn.user_y2});
  const double r = drawn.user_radius;
  const double cx = drawn.user_x1, cy = drawn.user_y1;
  // Y grows downwards, so it is negated to make a point above the centre come out at a quarter
  // turn. atan2 gives negative angles for the lower half; they are moved into 0 to 2 pi to be
  // comparable with the arc's own limits.
  double angle = std::atan2(-(p.y - cy), p.x - cx);
  if (angle < 0) angle += 2 * M_PI;
  if (drawn.full_ellipse || (angle >= drawn.start_rad && angle <= drawn.end_rad))
    return std::fabs(std::hypot(p.x - cx, p.y - cy) - r);
  // Beside the sweep of the arc, the nearest point of it is one of its two ends.
  double nearest = std::numeric_limits<double>::max();
  for (double end : {drawn.start_rad, drawn.end_rad})
    nearest = std::min(nearest, std::hypot(p.x - cx - r * std::cos(end), p.y - cy + r * std::sin(end)));
  return nearest;
}

// Points along a line, a circle or an arc, in drawing units.
std::vector<Point> Samples(const Primitive& drawn) {
  std::vector<Point> points;
  // Both ends are included, which makes 41 points; on a full circle they lie 9 degrees apart.
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    if (drawn.kind == PrimitiveKind::Line) {
      points.push_back(
          {drawn.user_x1 + t * (drawn.user_x2 - drawn.user_x1), drawn.user_y1 + t * (drawn.user_y2 - drawn.user_y1)});
    } else {
      const double from = drawn.full_ellipse ? 0 : drawn.start_rad, to = drawn.full_ellipse ? 2 * M_PI : drawn.end_rad;
      const double angle = from + t * (to - from);
      points.push_back(
          {drawn.user_x1 + drawn.user_radius * std::cos(angle), drawn.user_y1 - drawn.user_radius * std::sin(angle)});
    }
  }
  return points;
}

struct ShippedGlyph {
  std::string id;
  std::vector<Polyline> strokes;
};

// The glyphs of a shipped file as polylines in drawing units (2 a glyph unit, y
// downwards), read from the current folder with the plotter's own reader.
std::vector<ShippedGlyph> ReadShippedGlyphs(std::string_view name, bool from_anchor) {
  // The reader opens the file by its bare name, so the shipped file is first copied into the
  // current folder.
  testing::WriteBytes(std::string(name), ShippedFile(name));
  platform::FileChannels files;
  const int channel = 1;
  OpenGlyphFile(files, channel, name);
  // The last element is the glyph being filled. A new empty one is added whenever a glyph ends.
  std::vector<ShippedGlyph> glyphs(1);
  int records = 0;
  Point pen{0, 0};
  while (const std::optional<PlotterGlyph> record = ReadPlotterGlyph(files, channel, name, records)) {
    // Body strokes each start again at the anchor, while sign strokes go on from where the pen
    // stopped.
    if (from_anchor) pen = {0, 0};
    Polyline stroke;
    for (const GlyphOffset& offset : record->points) {
      pen = {pen.x + offset.dx, pen.y + offset.dy};
      // An offset of 0.5,0.25 from the anchor becomes 1,-0.5 on the drawing.
      stroke.push_back({2 * pen.x, -2 * pen.y});
    }
    glyphs.back().id = record->id;
    glyphs.back().strokes.push_back(stroke);
    if (record->cont != kGlyphContinues) {
      glyphs.emplace_back();
      pen = {0, 0};
    }
  }
  // After a complete file this drops the empty glyph opened behind the last record. If the last
  // record asked for a continuation, it drops that unfinished glyph, and the count checked by the
  // caller falls short.
  glyphs.pop_back();
  return glyphs;
}

class Canvas : public platform::Form {
 public:
  Canvas() : platform::Form("Canvas") { Move(0, 0, 9720, 7650); }
};

// Every stroke of `glyph` lies on the drawing of `pen_string` and covers it: rounding to
// 0.05 units and 15-degree chords stay within a quarter of a drawing unit.
void ExpectGlyphOnItsDrawing(const std::vector<Polyline>& glyph, const std::string& pen_string) {
  Canvas canvas;
  PenState pen;
  DrawGlyph(canvas, pen, ScreenPalette(), pen_string);
  const std::vector<Primitive>& drawn = canvas.Drawing().primitives;
  // An arc of radius 10 drawn in 15-degree chords strays by about 0.09 at the middle of a chord,
  // which leaves room for the rounding of the points.
  constexpr double kTolerance = 0.25;
  // Two measures are needed: the first finds strokes that leave the drawing, the second finds
  // parts of the drawing that no stroke covers. A glyph without strokes would pass the first but
  // fails the second, where the distance stays at its huge starting value.
  double worst_off = 0, worst_uncovered = 0;
  for (const Polyline& stroke : glyph)
    for (std::size_t i = 0; i + 1 < stroke.size(); ++i)
      for (int s = 0; s <= 10; ++s) {
        // Eleven points are tried on each segment, ends included. A stroke of a single point has
        // no segment and adds nothing to either measure.
        const Point p{stroke[i].x + s * (stroke[i + 1].x - stroke[i].x) / 10,
                      stroke[i].y + s * (stroke[i + 1].y - stroke[i].y) / 10};
        double nearest = std::numeric_limits<double>::max();
        for (const Primitive& primitive : drawn) nearest = std::min(nearest, PrimitiveDistance(p, primitive));
        worst_off = std::max(worst_off, nearest);
      }
  for (const Primitive& primitive : drawn)
    for (const Point& p : Samples(primitive)) {
      double nearest = std::numeric_limits<double>::max();
      for (const Polyline& stroke : glyph)
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i)
          nearest = std::min(nearest, SegmentDistance(p, stroke[i], stroke[i + 1]));
      worst_uncovered = std::max(worst_uncovered, nearest);
    }
  EXPECT_LE(worst_off, kTolerance) << pen_string;
  EXPECT_LE(worst_uncovered, kTolerance) << pen_string;
}

class ShippedGlyphsTest : public testing::PlotterTest {};

TEST_F(ShippedGlyphsTest, EachGlyphLiesOnTheScreenDrawingOfItsString) {
  GlyphTables tables;
  LoadGlyphStrings(tables);
  const std::vector<ShippedGlyph> signs = ReadShippedGlyphs(kSignGlyphFileName, false);
  const std::vector<ShippedGlyph> bodies = ReadShippedGlyphs(kBodyGlyphFileName, true);
  // These stop the test before the loops below, because a thirteenth sign would ask for
  // signStrings[-1].
  ASSERT_EQ(signs.size(), 12u);
  ASSERT_EQ(bodies.size(), 11u);
  // The sign file runs from Pisces back to Aries; the bodies follow their codes.
  for (std::size_t k = 0; k < signs.size(); ++k) ExpectGlyphOnItsDrawing(signs[k].strokes, tables.signStrings[12 - k]);
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    // The codes stand two letters each in one string, so body k starts at letter 2 * k. The
    // drawing strings count from 1, hence k + 1 in the next step.
    EXPECT_EQ(bodies[k].id, kPlotBodyCodes.substr(2 * k, 2));
    ExpectGlyphOnItsDrawing(bodies[k].strokes, tables.pointStrings[k + 1]);
  }
}

}  // namespace
}  // namespace zephon
