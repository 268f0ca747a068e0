#include "plotter_glyph_files.h"

#include <cmath>
#include <cstdlib>

#include "common/chart_window_state.h"
#include "platform/drawing.h"
#include "wheel/glyph_pen.h"
#include "wheel/glyph_tables.h"

namespace zephon::plotter_glyphs {
namespace {

constexpr double kDrawingUnitsPerGlyphUnit = 2;
constexpr long kStepsPerGlyphUnit = 20;  // points are kept in multiples of 0.05
constexpr double kMaxArcStep_rad = 15 * 3.14159265358979323846 / 180;
constexpr std::size_t kMaxRecordPoints = 50;

// Keeps what the glyph pen draws, in the units it was given; shows nothing.
class RecordingSurface : public platform::DrawingSurface {
 public:
  double AreaWidthTwips() const override { return 1440; }
  double AreaHeightTwips() const override { return 1440; }
  double TwipsPerPixel() const override { return 1; }

 protected:
  platform::SurfaceDevice* Device() override { return nullptr; }
  platform::TextExtent MeasureText(const platform::Font&, std::string_view) const override { return {}; }
};

// A drawing point (y downwards) as a glyph point (y upwards), rounded.
GlyphPoint ToGlyph(double x, double y) {
  const double scale = kStepsPerGlyphUnit / kDrawingUnitsPerGlyphUnit;
  return {std::lround(x * scale), std::lround(-y * scale)};
}

// The circle or arc as a polyline: counter-clockwise as seen, from its start angle.
GlyphStroke ArcStroke(const platform::Primitive& p) {
  double start = 0, sweep = 2 * 3.14159265358979323846;
  if (!p.full_ellipse) {
    start = p.start_rad;
    sweep = p.end_rad - p.start_rad;
    if (sweep <= 0) sweep += 2 * 3.14159265358979323846;
  }
  const int segments = std::max(2, static_cast<int>(std::ceil(sweep / kMaxArcStep_rad - 1e-9)));
  GlyphStroke stroke;
  for (int i = 0; i <= segments; ++i) {
    const double angle = start + sweep * i / segments;
    stroke.push_back(ToGlyph(p.user_x1 + p.user_radius * std::cos(angle), p.user_y1 - p.user_radius * std::sin(angle)));
  }
  return stroke;
}

// Drops points that rounding put on the one before; a stroke left with one point
// draws nothing and goes.
void AddStroke(std::vector<GlyphStroke>& strokes, const GlyphStroke& points) {
  GlyphStroke stroke;
  for (const GlyphPoint& point : points)
    if (stroke.empty() || !(stroke.back() == point)) stroke.push_back(point);
  if (stroke.size() >= 2) strokes.push_back(std::move(stroke));
}

// "1.25", "-0.05": a length in twentieths of a unit.
std::string OffsetText(long twentieths) {
  const long magnitude = std::labs(twentieths);
  std::string hundredths = std::to_string(magnitude % kStepsPerGlyphUnit * 5);
  if (hundredths.size() < 2) hundredths.insert(0, "0");
  return (twentieths < 0 ? "-" : "") + std::to_string(magnitude / kStepsPerGlyphUnit) + "." + hundredths;
}

// The records of one glyph: strokes of more than 50 points split into records that
// each start where the one before ended. `from_anchor`: every record's first offset is
// from (0, 0); otherwise from where the previous record ended.
std::string GlyphRecords(std::string_view id, const std::vector<GlyphStroke>& strokes, bool from_anchor) {
  std::vector<GlyphStroke> records;
  for (const GlyphStroke& stroke : strokes)
    for (std::size_t first = 0; first + 1 < stroke.size(); first += kMaxRecordPoints - 1) {
      const std::size_t last = std::min(stroke.size(), first + kMaxRecordPoints);
      records.emplace_back(stroke.begin() + static_cast<std::ptrdiff_t>(first),
                           stroke.begin() + static_cast<std::ptrdiff_t>(last));
    }
  std::string text;
  GlyphPoint pen;
  for (std::size_t r = 0; r < records.size(); ++r) {
    const GlyphStroke& record = records[r];
    text += "\"" + std::string(id) + "\"," + std::to_string(record.size()) + "," +
            (r + 1 < records.size() ? "9" : "0") + "\r\n";
    if (from_anchor) pen = {};
    for (const GlyphPoint& point : record) {
      text += OffsetText(point.x - pen.x) + "," + OffsetText(point.y - pen.y) + "\r\n";
      pen = point;
    }
  }
  return text;
}

constexpr const char* kSignIds[] = {"",         "ARIETE",    "TORO",       "GEMELLI",    "CANCRO",   "LEONE", "VERGINE",
                                    "BILANCIA", "SCORPIONE", "SAGITTARIO", "CAPRICORNO", "ACQUARIO", "PESCI"};
constexpr const char* kBodyCodes[] = {"", "SO", "LU", "ME", "VN", "MA", "GI", "ST", "UR", "NE", "PL", "NO"};

}  // namespace

std::vector<GlyphStroke> TraceGlyphString(std::string_view glyph) {
  RecordingSurface surface;
  PenState pen;
  DrawGlyph(surface, pen, ScreenPalette(), glyph);
  std::vector<GlyphStroke> strokes;
  GlyphStroke open;
  for (const platform::Primitive& p : surface.Drawing().primitives) {
    if (p.kind == platform::PrimitiveKind::Line) {
      const GlyphPoint from = ToGlyph(p.user_x1, p.user_y1), to = ToGlyph(p.user_x2, p.user_y2);
      if (open.empty() || !(open.back() == from)) {
        AddStroke(strokes, open);
        open = {from};
      }
      open.push_back(to);
    } else if (p.kind == platform::PrimitiveKind::Ellipse) {
      AddStroke(strokes, open);
      open.clear();
      AddStroke(strokes, ArcStroke(p));
    }
  }
  AddStroke(strokes, open);
  return strokes;
}

GlyphFileTexts MakePlotterGlyphFiles() {
  GlyphTables tables;
  LoadGlyphStrings(tables);
  GlyphFileTexts files;
  for (int sign = 12; sign >= 1; --sign)
    files.signs += GlyphRecords(kSignIds[sign], TraceGlyphString(tables.signStrings[sign]), false);
  for (int body = 1; body <= 11; ++body)
    files.bodies += GlyphRecords(kBodyCodes[body], TraceGlyphString(tables.pointStrings[body]), true);
  return files;
}

}  // namespace zephon::plotter_glyphs
