#include "plotter/map_curves.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plot_fixture.h"

#include "common/numeric.h"
#include "plotter/map_lines.h"

namespace zephon {
namespace {

// The meridian at `longitude`, northwards.
CurveHitTest Meridian(double longitude) {
  return [longitude](MapPoint p) { return std::fabs(p.x - longitude) <= 0.01; };
}

std::string MoveTo(const char* command, double x_units, double latitude) {
  HpglText text;
  text.Put(command).Number(x_units).Put(",").Number(ProjectLatitudeToMapY(latitude));
  return text.Text();
}

TEST(MapCurvesTest, ACurveFromTheBottomAndItsTopCrossing) {
  MapRun run;
  FollowCurveFromBottom(run, 4, {100, -58}, Meridian(100));
  const std::vector<std::string> lines = testing::PlotLines(run.plot.Text());
  const double x = ProjectLongitudeToMapX(100);
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines.front(), MoveTo("PU;PA", x, -58));
  EXPECT_EQ(lines[lines.size() - 2], MoveTo(";PD;PA", x, 62) + ";") << "the crossing";
  EXPECT_EQ(lines.back(), MoveTo(";PD;PA", x, 62) + ";") << "the step held at the top";
  EXPECT_EQ(run.curveTraced[4], 1);
  EXPECT_EQ(run.labels.topEdgeCrossings[4], 280);
}

TEST(MapCurvesTest, TheTopCrossing) {
  MapRun run;
  // Straight north: at the current longitude.
  EXPECT_EQ(FinishCurveAtTop(run, {100, 60.5}, {100, 62}, std::acos(-1.0) / 2), 100);
  // Along latitude 62: where the step starts.
  EXPECT_EQ(FinishCurveAtTop(run, {-180, 62}, {-177.5, 62}, 0), -180);
  // At 45 degrees, one degree below the top: one degree further on.
  EXPECT_NEAR(FinishCurveAtTop(run, {100, 61}, {101.77, 62}, std::acos(-1.0) / 4), 101, 1e-9);
  const std::vector<std::string> lines = testing::PlotLines(run.plot.Text());
  EXPECT_EQ(lines[1], ";PD;PA 10300, 5069;");
  for (const std::string& line : lines) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

TEST(MapCurvesTest, TheFirstDirectionOnEachEdgeIsInwards) {
  const auto anywhere = [](MapPoint) { return true; };
  MapRun left;
  FollowCurveFromEdge(left, 2, {160, 0}, anywhere);
  // Due east with the program's pi, a hair below the latitude.
  EXPECT_EQ(testing::PlotLines(left.plot.Text())[1],
            MoveTo(";PD;PA", ProjectLongitudeToMapX(157.5), 2.5 * std::sin(kPi)) + ";");
  MapRun right;
  FollowCurveFromEdge(right, 2, {-180, 0}, anywhere);
  EXPECT_EQ(testing::PlotLines(right.plot.Text())[1], MoveTo(";PD;PA", ProjectLongitudeToMapX(-177.5), 0) + ";");
  // From the bottom the search starts due west, towards the left of the map.
  MapRun bottom;
  FollowCurveFromBottom(bottom, 2, {0, -58}, anywhere);
  EXPECT_EQ(testing::PlotLines(bottom.plot.Text())[1], MoveTo(";PD;PA", ProjectLongitudeToMapX(2.5), -58) + ";");
}

// Fault guarded: a curve found just outside an edge was started there, held on the edge
// after one step and marked traced, so the curve running well inside the map was never
// drawn.
TEST(MapCurvesTest, AStartHeldOnAnEdgeWritesNothingAndLeavesTheSlotFree) {
  MapRun run;
  FollowCurveFromBottom(run, 5, {30, -58}, [](MapPoint p) { return p.latitude < -58; });
  FollowCurveFromEdge(run, 15, {160, 20}, [](MapPoint p) { return p.x > 160; });
  FollowCurveFromEdge(run, 16, {-180, 20}, [](MapPoint p) { return p.x < -180; });
  EXPECT_EQ(run.plot.Text(), "");
  EXPECT_EQ(run.curveTraced[5], 0);
  EXPECT_EQ(run.edgeCurveStarted[15], 0);
  EXPECT_EQ(run.edgeCurveStarted[16], 0);
  EXPECT_EQ(run.labels.leftEdgeCrossings[15], 0);
}

TEST(MapCurvesTest, ACurveThatFindsNothingWritesItsStartOnly) {
  MapRun run;
  FollowCurveFromEdge(run, 7, {-180, 10}, [](MapPoint) { return false; });
  EXPECT_EQ(run.plot.Text(), MoveTo("PU;PA", ProjectLongitudeToMapX(-180), 10) + "\r\n");
  EXPECT_EQ(run.edgeCurveStarted[7], 1);
}

TEST(MapCurvesTest, SideEdgeCrossingsOfACurveFromTheBottom) {
  MapRun run;
  FollowCurveFromBottom(run, 8, {-178.5, -58}, Meridian(-178.5));
  EXPECT_EQ(run.labels.rightEdgeCrossings[8], 122);  // the last step near the edge, at 62
  MapRun edge;
  FollowCurveFromEdge(edge, 8, {-180, -58}, Meridian(-179.9));
  EXPECT_EQ(edge.labels.rightEdgeCrossings[8], 0);
}

TEST(MapCurvesTest, ACurveEndsAfterAThousandSteps) {
  MapRun run;
  // A ring of radius 5 about a point well inside the map: the tracer never meets an edge.
  const auto ring = [](MapPoint p) { return std::fabs(std::hypot(p.x - 50, p.latitude) - 5) <= 0.01; };
  FollowCurveFromBottom(run, 9, {55, 0}, ring);
  const std::vector<std::string> lines = testing::PlotLines(run.plot.Text());
  EXPECT_EQ(static_cast<int>(lines.size()), 1 + kMaxCurveSteps);
}

}  // namespace
}  // namespace zephon
