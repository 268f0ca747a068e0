#include "plotter/map_lines.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/numeric.h"
#include "engine/chart_angles.h"

namespace zephon {
namespace {

TEST(MapProjectionTest, LongitudesAndLatitudesToPlotterUnits) {
  const struct {
    double longitude_deg;
    double x;
  } xs[] = {{160, 0}, {0, 4847}, {-180, 10300}, {-180.3333, 10310}, {100, 1817}};
  for (const auto& c : xs) EXPECT_EQ(ProjectLongitudeToMapX(c.longitude_deg), c.x) << c.longitude_deg;
  const struct {
    double latitude_deg;
    double y;
  } ys[] = {{62, 5069}, {0, 2700}, {-58, 580}, {-60, 459}, {-62.5, 297}, {-55.5, 723}, {40, 3954}};
  for (const auto& c : ys) EXPECT_EQ(ProjectLatitudeToMapY(c.latitude_deg), c.y) << c.latitude_deg;
}

TEST(SlotMatchesTest, BothEndsIncludedTheShortWayRound) {
  const struct {
    double slot, angle, tolerance;
    bool matches;
  } cases[] = {{10.5, 10, 0.5, true},    {10.51, 10, 0.5, false},   {1.3, 0, 1.3, true},  {1.31, 0, 1.3, false},
               {359.9, 0.1, 0.21, true}, {0.1, 359.9, 0.19, false}, {180, 0, 0.5, false}, {-10, 350.3, 1.3, false}};
  for (const auto& c : cases)
    EXPECT_EQ(SlotMatches(c.slot, c.angle, c.tolerance), c.matches) << c.slot << " " << c.angle << " " << c.tolerance;
}

// Fault guarded: the map read its scan longitudes and latitudes as degrees.minutes, so a
// point computed at 10.6 was evaluated at 11 and curves landed up to 0.67 degrees from
// where they were drawn. Evaluated in decimal degrees, the map's angles are the chart
// engine's for the same moment and place.
TEST(EvaluateMapPointTest, AgreesWithTheChartEngine) {
  MapPositions positions;
  positions.t_centuries = 0.7312;
  positions.ut_h = 13.25;
  positions.obliquity_rad = ComputeObliquity(positions.t_centuries);
  for (double latitude : {-58.0, -33.3, 0.0, 10.6, 41.9, 62.0})
    for (double longitude : {160.0, 10.6, 0.0, -12.5, -179.8}) {
      const MapAngles map = EvaluateMapPoint(positions, latitude, longitude, true);
      const double ramc_deg = ComputeSiderealAngle(positions.t_centuries, positions.ut_h, longitude);
      const ChartAngles chart = ComputeChartAngles(ConvertDegreesToRadians(ramc_deg), positions.obliquity_rad,
                                                   ConvertDegreesToRadians(latitude));
      EXPECT_NEAR(map.midheaven_deg, chart.midheaven_deg, 1e-6) << latitude << " " << longitude;
      const double asc_difference = std::remainder(map.ascendant_deg - chart.ascendant_deg, 360.0);
      EXPECT_NEAR(asc_difference, 0, 1e-6) << latitude << " " << longitude;
    }
}

TEST(DrawAxisLineTest, OnceAtTheLongitudeFound) {
  MapRun run;
  DrawAxisLine(run, 3, 0, 0);
  DrawAxisLine(run, 3, 0, 5);
  DrawAxisLine(run, 3, 10, -179.9);
  EXPECT_EQ(run.plot.Text(), "PU;PA 4847, 5069;PD;PA 4847, 580;\r\nPU;PA 10296, 5069;PD;PA 10296, 580;\r\n");
  EXPECT_EQ(run.labels.axisLineLongitudes[3], 180);
  EXPECT_EQ(run.labels.axisLineLongitudes[13], 1);  // Int(0.1), kept as 1
}

}  // namespace
}  // namespace zephon
