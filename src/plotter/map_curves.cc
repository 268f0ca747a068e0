#include "plotter/map_curves.h"

#include <cmath>

#include "common/numeric.h"
#include "plotter/map_lines.h"

namespace zephon {
namespace {

constexpr double kTraceTolerance_deg = 0.5;
constexpr double kTraceRadius_deg = 2.5;
constexpr double kAngleStep_rad = 0.0025;
constexpr double kFullTurn_rad = 6.2831853086;
// Steps this close to a side edge are its crossing.
constexpr double kNearSideEdge_deg = 2;

// One accepted step: where it goes once held inside the map, and what holding it did.
struct CurveStep {
  MapPoint to;
  double direction_rad = 0;
  bool stop = false;  // the step reached an edge
  bool top = false;   // ... the top edge
};

bool Outside(MapPoint p) {
  return p.x < kMapRightEdge || p.x > kMapLeftEdge || p.latitude < kMapBottomEdge || p.latitude > kMapTopEdge;
}

CurveStep HeldInside(MapPoint to, double direction_rad) {
  CurveStep step{to, direction_rad};
  if (step.to.x < kMapRightEdge) {
    step.to.x = kMapRightEdge;
    step.stop = true;
  }
  if (step.to.x > kMapLeftEdge) {
    step.to.x = kMapLeftEdge;
    step.stop = true;
  }
  if (step.to.latitude < kMapBottomEdge) {
    step.to.latitude = kMapBottomEdge;
    step.stop = true;
  }
  if (step.to.latitude > kMapTopEdge) {
    step.to.latitude = kMapTopEdge;
    step.stop = step.top = true;
  }
  return step;
}

// Int(value), a 0 kept as 1 (0 means nothing recorded).
int KeptAsOne(double value) {
  const int whole = static_cast<int>(Int(value));
  return whole == 0 ? 1 : whole;
}

void PutMapPoint(HpglText& plot, MapPoint p) {
  plot.Number(ProjectLongitudeToMapX(p.x)).Put(",").Number(ProjectLatitudeToMapY(p.latitude));
}

// The move of one step, after the top crossing when it reaches latitude 62: the whole
// step of a curve started on a side edge.
void StepEdgeCurve(MapRun& run, int slot, MapPoint from, const CurveStep& step) {
  double crossing = from.x;
  if (step.to.latitude == kMapTopEdge) crossing = FinishCurveAtTop(run, from, step.to, step.direction_rad);
  run.plot.Put(";PD;PA");
  PutMapPoint(run.plot, step.to);
  run.plot.Line(";");
  if (step.top) run.labels.topEdgeCrossings[slot] = KeptAsOne(crossing + 180);
}

// A step of a curve from the bottom: it also records where it comes near a side edge.
void StepCurve(MapRun& run, int slot, MapPoint from, const CurveStep& step) {
  if (step.to.x <= kMapRightEdge + kNearSideEdge_deg)
    run.labels.rightEdgeCrossings[slot] = KeptAsOne(step.to.latitude + 60);
  if (step.to.x >= kMapLeftEdge - kNearSideEdge_deg)
    run.labels.leftEdgeCrossings[slot] = KeptAsOne(step.to.latitude + 60);
  StepEdgeCurve(run, slot, from, step);
}

struct Sweep {
  double last_rad;  // each search runs from 0 to here
  bool mirrored;    // directions pi - a instead of a
  bool from_bottom;
};

// Follows the curve from `start`. Returns false when its first step would leave the map:
// then nothing has been written or recorded.
bool FollowCurve(MapRun& run, int slot, MapPoint start, const Sweep& sweep, const CurveHitTest& on_curve) {
  const auto write_start = [&] {
    run.plot.Put("PU;PA");
    PutMapPoint(run.plot, start);
    run.plot.EndLine();
  };
  MapPoint current = start;
  int steps = 0;
  const int last_i = static_cast<int>(std::floor(sweep.last_rad / kAngleStep_rad));
  // The first search around a point starts at a = 0, every later one a step on.
  for (int i = 0; i <= last_i && steps < kMaxCurveSteps; ++i) {
    const double a = i * kAngleStep_rad;
    const double direction = sweep.mirrored ? kPi - a : a;
    const MapPoint candidate{current.x + kTraceRadius_deg * std::cos(direction),
                             current.latitude + kTraceRadius_deg * std::sin(direction)};
    if (!on_curve(candidate)) continue;
    if (steps == 0) {
      if (Outside(candidate)) return false;
      write_start();
    }
    const CurveStep step = HeldInside(candidate, direction);
    if (sweep.from_bottom)
      StepCurve(run, slot, current, step);
    else
      StepEdgeCurve(run, slot, current, step);
    ++steps;
    if (step.stop) return true;
    current = step.to;
    i = 0;
  }
  if (steps == 0) write_start();
  return true;
}

}  // namespace

CurveHitTest BodyCurveHitTest(const MapRun& run, int body) {
  return [&run, body](MapPoint candidate) {
    // Both lines of the body count, whichever is being traced.
    const double asc = EvaluateMapPoint(run.positions, candidate.latitude, candidate.x, false).ascendant_deg;
    return SlotMatches(run.positions.slotLongitudes[body], asc, kTraceTolerance_deg) ||
           SlotMatches(run.positions.slotLongitudes[body + 10], asc, kTraceTolerance_deg);
  };
}

double FinishCurveAtTop(MapRun& run, MapPoint from, MapPoint to, double direction_rad) {
  double crossing = from.x;
  const double sine = std::sin(direction_rad);
  if (to.x != from.x && sine != 0) crossing = from.x + std::cos(direction_rad) * (kMapTopEdge - from.latitude) / sine;
  run.plot.Put(";PD;PA");
  PutMapPoint(run.plot, {crossing, kMapTopEdge});
  run.plot.Line(";");
  return crossing;
}

void FollowCurveFromBottom(MapRun& run, int slot, MapPoint start, const CurveHitTest& on_curve) {
  run.curveTraced[slot] = FollowCurve(run, slot, start, {kFullTurn_rad, false, true}, on_curve) ? 1 : 0;
}

void FollowCurveFromEdge(MapRun& run, int slot, MapPoint start, const CurveHitTest& on_curve) {
  const bool left_edge = start.x == kMapLeftEdge;
  run.edgeCurveStarted[slot] = FollowCurve(run, slot, start, {kPi, left_edge, false}, on_curve) ? 1 : 0;
}

void TraceCurveFromBottom(MapRun& run, int body, int kind, double x, double latitude) {
  FollowCurveFromBottom(run, body + kind, {x, latitude}, BodyCurveHitTest(run, body));
}

void TraceCurveFromEdge(MapRun& run, int body, int kind, double x, double latitude) {
  FollowCurveFromEdge(run, body + kind, {x, latitude}, BodyCurveHitTest(run, body));
}

}  // namespace zephon
