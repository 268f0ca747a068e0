// The aspect lines of a wheel: which pairs of the thirteen chart points get a line,
// and the lines drawn as chords of a circle of the wheel.
#pragma once

#include <array>
#include <vector>

#include "common/chart_window_state.h"
#include "platform/drawing.h"
#include "wheel/dash_dot_line.h"
#include "wheel/wheel_geometry.h"

namespace zephon {

enum class AspectKind { Soft = 1, Hard = 2 };

struct AspectPair {
  double aspectLonA = 0;  // the point with the lower position number, degrees
  double aspectLonB = 0;
  AspectKind aspectKind = AspectKind::Soft;
};

// The lines of one wheel in the order the pairs are found. Room for every pair that
// can qualify (77 of the 78), however wide the orbs.
using AspectLine = std::vector<AspectPair>;

// Which orbs switch an aspect off. The one-chart wheel takes an orb of 0 or less as
// "not used"; the two-chart wheels take an orb of 0 as "exact only" and switch off only
// a negative orb ("N", stored as -1), and the quincunx at an orb of 0 or less.
enum class OrbRule { PositiveOrbsOnly, ZeroMeansExact };

// Searches the pairs i < j of points 1 to 13 (longitudes in degrees by AspectPoint
// position; index 0 unused).
// A separation above 190 is folded (360 - d). The first of semisextile, semisquare,
// sextile, square, trine, sesquiquadrate, opposition, quincunx whose orb (aspectOrbs
// 2 to 9, degrees, switched off as `rule` says) covers it, ends included, decides; a
// planet opposite an angle gets no line. Ascendant-Midheaven is never a line, and
// with the birth time unknown no pair touches an angle. Conjunctions get no line.
AspectLine FindAspectLines(const std::array<double, 14>& points, const std::array<double, 12>& aspectOrbs,
                           bool time_unknown, OrbRule rule = OrbRule::PositiveOrbsOnly);

// Draws each line as a chord of the circle of `radius`: soft ones solid in palette
// entry 2, hard ones dash-dotted in entry 0 with dots of `dot_length`.
void DrawAspectLines(platform::DrawingSurface& surface, const WheelFrame& frame, double radius,
                     const AspectLine& lines, const ColourTable& palette, double dot_length = kScreenDot);

}  // namespace zephon
