/*
 * Classifies the separation of two search positions by walking one of three ordered band tables.
 * The caller's AspectTests value picks the table, and the first band that holds the separation
 * wins. The position helpers give callers the numbering in which they visit the pairs.
 */
#include "reports/natal/aspect_search.h"

#include <span>

#include "common/numeric.h"

namespace zephon {
namespace {

struct AspectBand {
  Aspect aspect;
  double centre_deg;
};

constexpr AspectBand kByAngle[] = {
    {Aspect::Conjunction, 0},  {Aspect::Semisextile, 30},     {Aspect::Semisquare, 45},
    {Aspect::Sextile, 60},     {Aspect::Square, 90},          {Aspect::Trine, 120},
    {Aspect::Sesquiquadrate, 135}, {Aspect::Opposition, 180}, {Aspect::Quincunx, 150},
};

// Order decides where wide orbs overlap: at 52 degrees with orbs of 8, this table answers Sextile,
// while kByAngle answers Semisquare.
constexpr AspectBand kHarmoniousFirst[] = {
    {Aspect::Conjunction, 0},  {Aspect::Semisextile, 30},     {Aspect::Sextile, 60},
    {Aspect::Trine, 120},      {Aspect::Semisquare, 45},      {Aspect::Square, 90},
    {Aspect::Sesquiquadrate, 135}, {Aspect::Opposition, 180}, {Aspect::Quincunx, 150},
};

constexpr AspectBand kMajorOnly[] = {
    {Aspect::Conjunction, 0}, {Aspect::Sextile, 60},     {Aspect::Square, 90},
    {Aspect::Trine, 120},     {Aspect::Opposition, 180},
};

std::span<const AspectBand> BandsOf(AspectTests tests) {
  switch (tests) {
    case AspectTests::ByAngle: return kByAngle;
    case AspectTests::HarmoniousFirst:
    case AspectTests::HarmoniousFirstZeroQuincunx: return kHarmoniousFirst;
    case AspectTests::MajorOnly: return kMajorOnly;
  }
  return {};
}

}  // namespace

bool IsAngleSearchPosition(int position) {
  return position == kSearchAscendant || position == kSearchMidheaven;
}

int PlanetOfSearchPosition(int position) {
  if (position <= 5) return position;
  return position >= 8 ? position - 2 : 0;
}

int PairRank(int first, int second) {
  // The first two terms count the pairs of the earlier first positions, 11 + 10 and so on: for (9,
  // 10) that is 96 - 36 = 60, so the rank is 61.
  return 12 * (first - 1) - first * (first - 1) / 2 + (second - first);
}

double SearchSeparation(double a_deg, double b_deg) { return FoldedSeparation(a_deg, b_deg, kReportFoldAbove_deg); }

Aspect ClassifyAspect(double d, const std::array<double, 12>& orbs, AspectTests tests) {
  for (const AspectBand& band : BandsOf(tests)) {
    const double orb = orbs[static_cast<std::size_t>(band.aspect)];
    if (band.aspect == Aspect::Quincunx) {
      // Other aspects with an orb of 0 still accept their exact angle; the quincunx does so only
      // in the aesthetic tests.
      const bool counts = tests == AspectTests::HarmoniousFirstZeroQuincunx ? orb >= 0 : orb > 0;
      if (!counts) continue;
    }
    if (band.centre_deg - orb <= d && d <= band.centre_deg + orb) return band.aspect;
  }
  return Aspect::None;
}

}  // namespace zephon
