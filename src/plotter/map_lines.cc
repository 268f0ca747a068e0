/*
 * Evaluates the MC and the Ascendant at evenly spaced points and compares them with the bodies'
 * slots. An MC or IC line is a straight meridian, drawn here at its first match; for a rising or
 * setting curve the scans only find a start, which the tracers follow. The side edges are scanned
 * last because they read the crossings that curves from the bottom have recorded.
 */
#include "plotter/map_lines.h"

#include <cmath>

#include "common/numeric.h"
#include "plotter/map_curves.h"

namespace zephon {
namespace {

constexpr double kAxisTolerance_deg = 0.5;
constexpr double kScanTolerance_deg = 1.3;
constexpr double kScanStep_deg = 0.2;
constexpr double kEdgeScanStep_deg = 0.5;
constexpr double kAxisScanLatitude = 40;

// The scan's values are start + i x step, never a running sum, so that every run
// evaluates the same points.
int StepsBetween(double from, double to, double step) { return static_cast<int>(std::lround((to - from) / step)); }

void ShowScanProgress(MapRun& run, double x) {
  // Rises from 0 at longitude 160 to 100 at -180, the way the bottom scan runs.
  if (run.progress) run.progress->ShowProgress(static_cast<int>(100 - Fix(100 * (x + 180) / 340)));
}

bool Matches(const MapRun& run, int slot, double angle_deg, double tolerance_deg) {
  return SlotMatches(run.positions.slotLongitudes[slot], angle_deg, tolerance_deg);
}

void ScanMidheaven(MapRun& run) {
  const int steps = StepsBetween(kMapRightEdge, kMapLeftEdge, kScanStep_deg);
  for (int i = 0; i <= steps; ++i) {
    const double x = kMapRightEdge + i * kScanStep_deg;
    // The MC does not depend on latitude, so one latitude serves the whole meridian. It moves
    // little more than 0.2 degrees a step, so a tolerance of 0.5 cannot step over a body.
    const double mc = EvaluateMapPoint(run.positions, kAxisScanLatitude, x, true).midheaven_deg;
    for (int body = 1; body <= 10; ++body) {
      if (Matches(run, body, mc, kAxisTolerance_deg)) DrawAxisLine(run, body, 0, x);
      if (Matches(run, body + 10, mc, kAxisTolerance_deg)) DrawAxisLine(run, body, 10, x);
    }
  }
}

void ScanBottomEdge(MapRun& run) {
  const int steps = StepsBetween(kMapRightEdge, kMapLeftEdge, kScanStep_deg);
  for (int i = 0; i <= steps; ++i) {
    const double x = kMapLeftEdge - i * kScanStep_deg;
    ShowScanProgress(run, x);
    const double asc = EvaluateMapPoint(run.positions, kMapBottomEdge, x, false).ascendant_deg;
    for (int body = 1; body <= 10; ++body)
      for (int kind : {0, 10})
        if (run.curveTraced[body + kind] != 1 && Matches(run, body + kind, asc, kScanTolerance_deg))
          TraceCurveFromBottom(run, body, kind, x, kMapBottomEdge);
  }
}

void ScanSideEdges(MapRun& run) {
  const int steps = StepsBetween(kMapBottomEdge, kMapTopEdge, kEdgeScanStep_deg);
  for (const double x : {kMapLeftEdge, kMapRightEdge}) {
    // A curve that reached this edge while traced from the bottom is not started again.
    const SlotTable& reached = x == kMapLeftEdge ? run.labels.leftEdgeCrossings : run.labels.rightEdgeCrossings;
    // A slot started on the left edge may start again on the right one.
    if (x == kMapRightEdge) run.edgeCurveStarted.fill(0);
    for (int i = 0; i <= steps; ++i) {
      const double latitude = kMapBottomEdge + i * kEdgeScanStep_deg;
      const double asc = EvaluateMapPoint(run.positions, latitude, x, false).ascendant_deg;
      for (int body = 1; body <= 10; ++body)
        for (int kind : {0, 10}) {
          const int slot = body + kind;
          if (run.edgeCurveStarted[slot] != 1 && reached[slot] == 0 && Matches(run, slot, asc, kScanTolerance_deg))
            TraceCurveFromEdge(run, body, kind, x, latitude);
        }
    }
  }
}

}  // namespace

// Longitude counts west as positive while X grows eastwards: 160 gives 0 and -180 gives 10300.
double ProjectLongitudeToMapX(double longitude_deg) { return Int(30.29412 * (160 - longitude_deg)); }

double ProjectLatitudeToMapY(double latitude_deg) {
  // The cosine stretches the scale away from the equator: latitude 0 gives 2700, latitude 62 gives
  // 5069.
  return Int(39.2534 * (latitude_deg / 1.42) / std::cos(0.01745329 * latitude_deg / 1.42) + 2700);
}

MapAngles AnglesOfMeridian(double ramc_rad, double obliquity_rad, double latitude_deg, bool with_midheaven) {
  const double phi = ConvertDegreesToRadians(latitude_deg);
  MapAngles angles;
  double asc = std::atan(std::cos(ramc_rad) /
                         (-std::sin(ramc_rad) * std::cos(obliquity_rad) - std::tan(phi) * std::sin(obliquity_rad)));
  // atan returns only -90 to 90 degrees. This step brings the angle into 0 to 180, and the sign of
  // the cosine then picks the half of the circle: a RAMC between 90 and 270 adds 180.
  if (asc < 0) asc += kPi;
  if (std::cos(ramc_rad) < 0) asc += kPi;
  angles.ascendant_deg = ConvertRadiansToDegrees(asc);
  if (!with_midheaven) return angles;
  double mc = std::atan(std::tan(ramc_rad) / std::cos(obliquity_rad));
  if (mc < 0) mc += kPi;
  // Here the sine picks the half: RAMC 200 at an obliquity of 23.44 gives 21.6 from atan and 201.6
  // in the end.
  if (std::sin(ramc_rad) < 0) mc += kPi;
  angles.midheaven_deg = ConvertRadiansToDegrees(mc);
  return angles;
}

MapAngles EvaluateMapPoint(const MapPositions& positions, double latitude_deg, double longitude_deg,
                           bool with_midheaven) {
  const double t = positions.t_centuries;
  // The hours in the brackets become degrees at 15 an hour; west longitude is taken off, since
  // places further west have a smaller RAMC.
  const double ramc_deg = ReduceModuloBySubtraction(
      15 * (6.6460656 + 2400.0513 * t + 0.0000258 * t * t + positions.ut_h) - longitude_deg, 360);
  return AnglesOfMeridian(ConvertDegreesToRadians(ramc_deg), positions.obliquity_rad, latitude_deg, with_midheaven);
}

bool SlotMatches(double slot_longitude_deg, double angle_deg, double tolerance_deg) {
  double d = std::fabs(slot_longitude_deg - angle_deg);
  // The short way round: 359.8 and 0.1 are 0.3 apart, not 359.7.
  if (d > 180) d = 360 - d;
  return d >= 0 && d <= tolerance_deg;
}

void DrawAxisLine(MapRun& run, int body, int kind, double longitude_deg) {
  int& drawn = run.axisLineDrawn[kind == 0 ? 1 : 2][body];
  // Neighbouring steps of the scan match the same body; only the first one draws.
  if (drawn == 1) return;
  drawn = 1;
  const int whole = static_cast<int>(Int(longitude_deg + 180));
  // Longitude -180 would store 0, which the labels read as no line, so it is kept as 1.
  run.labels.axisLineLongitudes[body + kind] = whole == 0 ? 1 : whole;
  const double x = ProjectLongitudeToMapX(longitude_deg);
  run.plot.Put("PU;PA").Number(x).Put(",").Number(ProjectLatitudeToMapY(kMapTopEdge));
  run.plot.Put(";PD;PA").Number(x).Put(",").Number(ProjectLatitudeToMapY(kMapBottomEdge)).Line(";");
}

void DrawMapLines(MapRun& run) {
  ScanMidheaven(run);
  ScanBottomEdge(run);
  ScanSideEdges(run);
}

}  // namespace zephon
