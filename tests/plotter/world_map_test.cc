#include "plotter/world_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "platform/files.h"
#include "plot_fixture.h"
#include "plotter/map_birth_data.h"
#include "plotter/map_lines.h"
#include "plotter/map_positions.h"

namespace zephon {
namespace {

struct RecordedProgress : ProgressDisplay {
  std::vector<int> shown;
  void ShowProgress(int percent) override { shown.push_back(percent); }
};

SubjectBoxes FixedBirth() {
  SubjectBoxes boxes;
  boxes.name = "Rossi Maria";
  boxes.place = "Milano";
  boxes.day = "05";
  boxes.month = "03";
  boxes.year = "1960";
  boxes.hour = "9";
  boxes.minutes = "05";
  boxes.zone = "-1.00";
  return boxes;
}

class WorldMapTest : public testing::PlotterTest {
 protected:
  void SetUp() override {
    PlotterTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / "dati1.sys", "dati1.sys");
  }

  std::string Run(const SubjectBoxes& boxes) {
    PlotPlanetaryLinesMap(state, progress, boxes);
    return testing::ReadBytes(std::string(kWorldMapFileName));
  }

  RecordedProgress progress;
};

TEST_F(WorldMapTest, GoldenMapTheSameOnEveryRun) {
  const std::string first = Run(FixedBirth());
  testing::ComparePlotWithGolden("world_map", first);
  EXPECT_EQ(Run(FixedBirth()), first);
  EXPECT_FALSE(state.files.IsOpen(kReportChannel));
  EXPECT_TRUE(session->ShownMessages().empty());
}

TEST_F(WorldMapTest, HeaderAndEnd) {
  const std::string map = Run(FixedBirth());
  EXPECT_EQ(map.substr(0, map.find("PU;PA 0 , 700 ;")),
            "SP4;PU;PA15,7540;LB*** GEOLINEARIO ***\x03\r\n"
            "PU;PA15,7300;LB (da -58 a +62 gradi)\x03\r\n"
            "PU;PA3800,7540;LBRossi Maria\x03\r\n"
            "PU;PA3800,7300;LBMilano,5/3/1960 alle ore 09.05\x03\r\n");
  EXPECT_NE(map.find("PU;PA 0 , 700 ;\r\nPD;PA 0 , 0 ;\r\nPD;PA 700 , 0 ;\r\nPU;PA 0 , 7650 ;\r\nPD;PA 0 , 6950 ;\r\n"),
            std::string::npos);
  EXPECT_EQ(map.substr(map.size() - 5), "PU;\r\n");
}

// Fault guarded: an ETX in the name or the place ended the label and ran the rest as
// plotter commands.
TEST_F(WorldMapTest, ControlCharactersInTheLabelsBecomeBlanks) {
  SubjectBoxes boxes = FixedBirth();
  boxes.name = "Rossi\x03SP1;";
  boxes.place =
      "Mil\x03"
      "ano";
  const std::string map = Run(boxes);
  EXPECT_NE(map.find("LBRossi SP1;\x03"), std::string::npos);
  EXPECT_NE(map.find("LBMil ano,5/3/1960"), std::string::npos);
}

TEST_F(WorldMapTest, ProgressZeroThenTheBottomScan) {
  Run(FixedBirth());
  const std::vector<int>& shown = progress.shown;
  ASSERT_EQ(shown.size(), 1u + 1701);
  EXPECT_EQ(shown[0], 0);
  EXPECT_EQ(shown[1], 0);
  EXPECT_EQ(shown.back(), 100);
}

// The map's point of a plotter X, Y: the longitude (west positive) and the lowest
// latitude that projects onto Y.
std::pair<double, double> MapPointOf(double x_units, double y_units) {
  double low = kMapBottomEdge - 1, high = kMapTopEdge + 1;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    (ProjectLatitudeToMapY(middle) < y_units ? low : high) = middle;
  }
  return {160 - x_units / 30.29412, high};
}

// Fault guarded: a curve traced from the bottom edge was drawn 1.6 to 5.2 degrees east
// of where it was traced, by a class taken from where it crossed latitudes 38 and 46
// between 7.6 and 20 degrees east (on 15/6/1950 at 12:00 Greenwich the rising curve of
// Mars lay 2.4 degrees east of where Mars rises). Every step of every curve is drawn
// where a body rises or sets: the Ascendant there is within the tracer's half degree of
// a body or its opposite point (plus what the whole plotter units round off).
TEST_F(WorldMapTest, EveryCurveIsDrawnWhereABodyRisesOrSets) {
  SubjectBoxes boxes = FixedBirth();
  boxes.day = "15";
  boxes.month = "06";
  boxes.year = "1950";
  boxes.hour = "12";
  boxes.minutes = "00";
  boxes.zone = "0";
  const std::string map = Run(boxes);
  const MapBirthData birth = ReadMapBirthData(boxes);
  const MapPositions positions =
      ComputeMapPositions(testing::ShippedMapElementLines(), birth.greenwichDate, birth.greenwichTime_hm);
  int steps = 0;
  for (const std::string& line : testing::PlotLines(map)) {
    double x_units = 0, y_units = 0;
    if (std::sscanf(line.c_str(), ";PD;PA %lf , %lf;", &x_units, &y_units) != 2) continue;
    // Held on an edge, a step leaves its curve.
    if (x_units <= 0 || x_units >= 10300 || y_units <= 580 || y_units >= 5069) continue;
    const auto [x, latitude] = MapPointOf(x_units, y_units);
    const double asc = EvaluateMapPoint(positions, latitude, x, false).ascendant_deg;
    double nearest_deg = 180;
    for (int slot = 1; slot <= 20; ++slot)
      nearest_deg = std::min(nearest_deg, std::fabs(std::remainder(asc - positions.slotLongitudes[slot], 360)));
    EXPECT_LE(nearest_deg, 0.6) << line << ": longitude " << x << ", latitude " << latitude;
    ++steps;
  }
  EXPECT_GT(steps, 500);
}

// Faults guarded: a missing or short element file and a map that could not be written
// stopped the program or left half a map.
TEST_F(WorldMapTest, BrokenInputsAreToldAndLeaveNoMap) {
  const std::string elements = testing::ReadBytes("dati1.sys");
  const struct {
    const char* what;
    std::function<void()> damage;
    std::string message;
  } cases[] = {
      {"no element file", [] { platform::DeleteFile("dati1.sys"); }, "Manca il file \"dati1.sys\""},
      {"143 lines",
       [&] { testing::WriteBytes("dati1.sys", elements.substr(0, elements.rfind("\r\n", elements.size() - 3) + 2)); },
       "Il file \"dati1.sys\" finisce prima del previsto"},
      {"an unwritable map",
       [] {
         platform::DeleteFile(kWorldMapFileName);
         std::filesystem::create_directory(std::string(kWorldMapFileName));
         testing::WriteBytes(std::string(kWorldMapFileName) + "/dentro", "x");
       },
       "Impossibile scrivere il file \"PLANISF.PLT\""},
  };
  for (const auto& c : cases) {
    testing::WriteBytes(std::string(kWorldMapFileName), "la mappa di prima");
    testing::WriteBytes("dati1.sys", elements);
    c.damage();
    session->ExpectMessage(c.message + ": il geolineario non \xE8 stato disegnato.");
    PlotPlanetaryLinesMap(state, progress, FixedBirth());
    session->CheckAllAnswered();
    EXPECT_FALSE(std::filesystem::is_regular_file(std::string(kWorldMapFileName))) << c.what;
    EXPECT_FALSE(platform::FileExists(RewriteTemporaryName(kWorldMapFileName))) << c.what;
    EXPECT_FALSE(state.files.IsOpen(kReportChannel)) << c.what;
    std::filesystem::remove_all(std::string(kWorldMapFileName));
  }
}

// Fault guarded: a step along latitude 62 divided by a zero sine, and curves could run
// on without end; every map of births across the years is finite and ends.
TEST_F(WorldMapTest, EveryNumberOfManyMapsIsFinite) {
  std::mt19937 random(1961);
  for (int birth = 0; birth < 12; ++birth) {
    SubjectBoxes boxes = FixedBirth();
    boxes.day = std::to_string(1 + random() % 28);
    boxes.month = std::to_string(1 + random() % 12);
    boxes.year = std::to_string(1900 + random() % 150);
    boxes.hour = std::to_string(random() % 24);
    boxes.minutes = std::to_string(random() % 60);
    const std::string map = Run(boxes);
    for (const char* bad : {"nan", "inf", "NAN", "INF", "E+"}) EXPECT_EQ(map.find(bad), std::string::npos) << bad;
    EXPECT_EQ(map.substr(map.size() - 5), "PU;\r\n");
  }
}

}  // namespace
}  // namespace zephon
