#include "plotter/world_map.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "platform/files.h"
#include "plot_fixture.h"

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

TEST_F(WorldMapTest, ProgressZeroThenTheBandPassTwiceThenTheBottomScan) {
  Run(FixedBirth());
  const std::vector<int>& shown = progress.shown;
  ASSERT_EQ(shown.size(), 1u + 2 * 63 + 1701);
  EXPECT_EQ(shown[0], 0);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(shown[1 + 63 * row], 50);
    EXPECT_EQ(shown[63 * (row + 1)], 53);
  }
  EXPECT_EQ(shown[127], 0);
  EXPECT_EQ(shown.back(), 100);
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
