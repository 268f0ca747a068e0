#include "plotter/plotter_planets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plotter/plot_directions.h"
#include "wheel/aspect_lines.h"

namespace zephon {
namespace {

constexpr double kRadius = 1000;
// Glyphs closer than this, in degrees, go on different rings.
constexpr double kCrowded_deg = 5;
// A ring that no glyph has used yet lies this far from any direction.
constexpr double kUnusedRing_deg = -400;

double BodyDirection(double midheaven_deg, double longitude_deg) { return midheaven_deg + 361 - longitude_deg; }

void PlotChord(HpglText& out, double midheaven_deg, const AspectPair& pair) {
  out.Put("PU;PA");
  PutPoint(out, PointOfDirection(BodyDirection(midheaven_deg, pair.aspectLonB), kRadius)).Put(";PD;PA");
  PutPoint(out, PointOfDirection(BodyDirection(midheaven_deg, pair.aspectLonA), kRadius)).EndLine();
}

}  // namespace

void PlotAspectLines(HpglText& out, const PenTable& pens, const ChartState& chart,
                     const std::array<double, 12>& aspectOrbs) {
  const double mc = chart.houseCusps[1];
  out.Line("SC-5044,5044,-3658,3658");
  out.Put(pens.Pen(3)).Line(";LT");
  std::array<double, 14> points{};
  for (int position = 1; position <= kAspectPointCount; ++position)
    points[position] = chart.Longitude(AspectPointAt(position));
  const AspectLine lines = FindAspectLines(points, aspectOrbs, chart.timeUnknown == 1, OrbRule::PositiveOrbsOnly);
  for (const AspectPair& pair : lines)
    if (pair.aspectKind == AspectKind::Soft) PlotChord(out, mc, pair);
  out.Put(pens.Pen(1)).Line(";LT4");
  for (const AspectPair& pair : lines)
    if (pair.aspectKind != AspectKind::Soft) PlotChord(out, mc, pair);
  out.Line("LT");
}

std::array<int, 12> PlanetGlyphRings(const std::array<double, 12>& angles) {
  std::array<int, 12> rings{};
  std::array<double, 24> glyphLevelMemory;  // the last direction placed with each ring counter, from 2 up
  glyphLevelMemory.fill(kUnusedRing_deg);
  rings[1] = 1;
  int k = 1;
  for (int i = 2; i <= 11; ++i) {
    if (i == 11 && std::fabs(angles[1] + 360 - angles[11]) <= kCrowded_deg) {
      rings[11] = 3;
      continue;
    }
    // After a run of glyphs each one ring further out, position i - k is the run's first.
    if (std::fabs(angles[i] - angles[std::max(1, i - k)]) > kCrowded_deg) {
      rings[i] = 1;
      k = 1;
      continue;
    }
    ++k;
    while (k + 1 < static_cast<int>(glyphLevelMemory.size()) &&
           std::fabs(glyphLevelMemory[k] - angles[i]) <= kCrowded_deg)
      ++k;
    // Counter 6 uses ring 1; beyond it the previous glyph's ring stays.
    rings[i] = k <= 5 ? k : (k == 6 ? 1 : rings[i - 1]);
    glyphLevelMemory[k] = angles[i];
    if (k == 6) k = 1;
  }
  return rings;
}

void PlotPlanets(HpglText& out, const PenTable& pens, ChartState& chart, platform::FileChannels& files) {
  const double mc = chart.houseCusps[1];
  // The bodies in the order of their codes, Sun to Pluto and the node.
  std::array<double, 12> directions{};
  for (int k = 1; k <= 11; ++k) directions[k] = BodyDirection(mc, chart.Longitude(kPlanetOrder[k - 1]));
  out.Put(pens.Pen(2)).Line(";");
  out.Line("SC-2830,2830,-2060,2060");
  for (int k = 1; k <= 11; ++k) {
    out.Put("PU;PA");
    PutPoint(out, PointOfDirection(directions[k], kRadius)).Put(";PD;PR");
    PutPoint(out, StepOfDirection(directions[k], 25)).Line(";");
  }
  // Ascending by direction, the codes moving with their bodies; equal directions keep
  // their order.
  std::string plotBodyCodes(kPlotBodyCodes);
  for (int last = 11; last >= 1; --last)
    for (int i = 1; i < last; ++i)
      if (directions[i] > directions[i + 1]) {
        std::swap(directions[i], directions[i + 1]);
        std::swap_ranges(plotBodyCodes.begin() + 2 * (i - 1), plotBodyCodes.begin() + 2 * i,
                         plotBodyCodes.begin() + 2 * i);
      }
  // The sorted directions take the first eleven longitude slots: from here on the chart
  // state no longer holds the chart, which no later step of the record reads.
  for (int k = 1; k <= 11; ++k) chart.chartPoints[chart_points::LongitudeSlot(AspectPointAt(k))] = directions[k];
  const std::array<int, 12> rings = PlanetGlyphRings(directions);
  for (int i = 1; i <= 11; ++i)
    PlotPlanetGlyph(out, files, pens, std::string_view(plotBodyCodes).substr(2 * (i - 1), 2), directions[i],
                    kGlyphLevels[rings[i]]);
}

}  // namespace zephon
