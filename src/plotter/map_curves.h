// The rising and setting curves of the world map, followed step by step from the start
// points that the scans find: around the current point, at a radius of 2.5 degrees, the
// next point on the curve, each step a pen-down move in the plot.
//
// A curve traced from the bottom edge searches the full circle, counter-clockwise from
// due west (the left of the map). A curve started on a side edge searches the half
// circle towards the north from the edge's inward direction. Every curve is drawn where
// it is traced, at the points where the body rises or sets. Both record where they meet
// the edges, for the labels, and end at the first step that reaches an edge, or when a
// search finds nothing.
//
// A start whose first step would leave the map (a curve crossing an edge at a slant,
// found just outside it) is given up: nothing is written or recorded and its slot stays
// free, so the scan tries again further on. A curve ends after 1000 steps at most.
#pragma once

#include <functional>

#include "plotter/map_run.h"

namespace zephon {

inline constexpr int kMaxCurveSteps = 1000;

struct MapPoint {
  double x = 0;  // longitude, west positive
  double latitude = 0;
};

// Whether a candidate point lies on the curve being followed.
using CurveHitTest = std::function<bool(MapPoint candidate)>;

// The curve's hit test: body `body`'s longitude or its opposite point within 0.5 degrees
// of the Ascendant at the candidate.
CurveHitTest BodyCurveHitTest(const MapRun& run, int body);

// Kind 0 traces slot `body`, kind 10 slot `body` + 10; (x, latitude) is the start, on the
// bottom edge or on a side edge (x 160 or -180).
void TraceCurveFromBottom(MapRun& run, int body, int kind, double x, double latitude);
void TraceCurveFromEdge(MapRun& run, int body, int kind, double x, double latitude);

// The same along any curve: the tracers of one slot with the curve given by `on_curve`.
// Each marks the slot traced or started unless its start was given up.
void FollowCurveFromBottom(MapRun& run, int slot, MapPoint start, const CurveHitTest& on_curve);
void FollowCurveFromEdge(MapRun& run, int slot, MapPoint start, const CurveHitTest& on_curve);

// The last segment of a curve whose step from `from` in direction `direction_rad` reaches
// latitude 62 at `to`: to where the step's line crosses it (a step along latitude 62
// crosses it where it starts). Returns the crossing's longitude.
double FinishCurveAtTop(MapRun& run, MapPoint from, MapPoint to, double direction_rad);

}  // namespace zephon
