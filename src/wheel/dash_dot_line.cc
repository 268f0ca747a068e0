/*
 * Draws a patterned line by stepping along whichever axis the line covers more of and handing
 * short solid segments to the surface. The ends are first put in order of rising s, so the same
 * two loops serve every direction, and a lambda swaps the coordinates back for steep lines.
 */
#include "wheel/dash_dot_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zephon {

namespace {
constexpr double kPeriod = 27;
constexpr double kDash = 21;
constexpr double kDotStart = 24;
}  // namespace

void DrawDashDotLine(platform::DrawingSurface& surface, std::uint32_t colour, double x1, double y1,
                     double x2, double y2, double dot_length) {
  if (x1 == x2 && y1 == y2) return;
  const bool steep = std::fabs(y2 - y1) > std::fabs(x2 - x1);
  // (s, o): the coordinate along the stepping axis and the other one.
  double s1 = steep ? y1 : x1, o1 = steep ? x1 : y1;
  double s2 = steep ? y2 : x2, o2 = steep ? x2 : y2;
  if (s1 > s2) {
    std::swap(s1, s2);
    std::swap(o1, o2);
  }
  // The divisor is above zero, since the ends differ and s is the axis of larger extent; the slope
  // therefore stays within -1 to 1. From (0,0) to (40,20) it is 0.5, with one dot at s = 24 and
  // dashes over 0-21 and 27-40.
  const double slope = (o2 - o1) / (s2 - s1);
  const auto other = [&](double s) { return o1 + slope * (s - s1); };
  const auto segment = [&](double from_s, double from_o, double to_s, double to_o) {
    if (steep)
      surface.Line(from_o, from_s, to_o, to_s, colour);
    else
      surface.Line(from_s, from_o, to_s, to_o, colour);
  };
  for (double t = s1 + kDotStart; t <= s2; t += kPeriod)
    segment(t, other(t), std::min(t + dot_length, s2), other(t) + dot_length * slope);
  for (double t = s1; t <= s2; t += kPeriod) {
    const double end = std::min(t + kDash, s2);
    segment(t, other(t), end, other(end));
  }
}

}  // namespace zephon
