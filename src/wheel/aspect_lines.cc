/*
 * Tests the separation of each pair of points against a table of angles, most specific orb first
 * come, and turns the resulting list into chords of a circle. FindAspectLines does the choosing
 * and DrawAspectLines the drawing, so the same list can be drawn at another radius or with other
 * dots. The two share no state: the longitudes travel inside the pairs, and the kind set by the
 * matching rule picks colour and line style.
 */
#include "wheel/aspect_lines.h"

#include <cmath>

#include "common/chart_state.h"
#include "wheel/dash_dot_line.h"

namespace zephon {

namespace {

struct AspectRule {
  double angle_deg;
  int orbEntry;  // index into aspectOrbs
  AspectKind kind;
};

// Tried in this order; the first match decides.
constexpr AspectRule kRules[] = {
    {30, 2, AspectKind::Soft},  {45, 3, AspectKind::Hard},  {60, 4, AspectKind::Soft},
    {90, 5, AspectKind::Hard},  {120, 6, AspectKind::Soft}, {135, 7, AspectKind::Hard},
    {180, 9, AspectKind::Hard}, {150, 8, AspectKind::Hard},
};
constexpr double kOppositionAngle_deg = 180;
constexpr double kQuincunxAngle_deg = 150;
// Separations up to here are tested unfolded: a wide opposition orb still sees 185.
constexpr double kFold_deg = 190;

bool IsAnglePosition(int position) { return IsAngle(AspectPointAt(position)); }

// At an orb of 0 that is not switched off, both ends of the range fall on the angle itself, so a
// trine then needs a separation of exactly 120.
bool SwitchedOff(const AspectRule& aspect, double orb, OrbRule rule) {
  if (rule == OrbRule::PositiveOrbsOnly || aspect.angle_deg == kQuincunxAngle_deg) return orb <= 0;
  return orb < 0;
}

}  // namespace

AspectLine FindAspectLines(const std::array<double, 14>& points, const std::array<double, 12>& aspectOrbs,
                           bool time_unknown, OrbRule orb_rule) {
  AspectLine lines;
  for (int i = 1; i <= 12; ++i) {
    for (int j = i + 1; j <= 13; ++j) {
      if (time_unknown && (IsAnglePosition(i) || IsAnglePosition(j))) continue;
      if (AspectPointAt(i) == AspectPoint::Ascendant && AspectPointAt(j) == AspectPoint::Midheaven) continue;
      double d = std::fabs(points[j] - points[i]);
      // Longitudes 355 and 5 differ by 350 and become 10, while 185 stays 185.
      if (d > kFold_deg) d = 360 - d;
      for (const AspectRule& rule : kRules) {
        const double orb = aspectOrbs[static_cast<std::size_t>(rule.orbEntry)];
        if (SwitchedOff(rule, orb, orb_rule) || d < rule.angle_deg - orb || d > rule.angle_deg + orb) continue;
        if (!(rule.angle_deg == kOppositionAngle_deg && (IsAnglePosition(i) || IsAnglePosition(j))))
          lines.push_back({points[i], points[j], rule.kind});
        // Leaves the rules even when no line was added. Otherwise a planet 165 degrees from an
        // angle, already claimed by an opposition orb of 15, could still get a line as a quincunx
        // with an orb of 15.
        break;
      }
    }
  }
  return lines;
}

void DrawAspectLines(platform::DrawingSurface& surface, const WheelFrame& frame, double radius,
                     const AspectLine& lines, const ColourTable& palette, double dot_length) {
  for (const AspectPair& pair : lines) {
    const WheelPoint b = PointOnWheel(frame, radius, pair.aspectLonB);
    const WheelPoint a = PointOnWheel(frame, radius, pair.aspectLonA);
    if (pair.aspectKind == AspectKind::Soft)
      surface.Line(b.x, b.y, a.x, a.y, palette[2]);
    else
      DrawDashDotLine(surface, palette[0], b.x, b.y, a.x, a.y, dot_length);
  }
}

}  // namespace zephon
