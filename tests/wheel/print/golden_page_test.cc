// One page of each printed layout of the fixed chart (the pairs with the second chart
// on the right), compared primitive by primitive with the listings in golden/. Each run
// also leaves <layout>.svg (and .png) in the build folder; the PDF of each page comes
// from wheel_print_pdf_tests. After an intended change, regenerate the listings with
// ZEPHON_UPDATE_GOLDEN=1 and look at the pictures before committing them.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "golden_drawing.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "print_fixture.h"
#include "wheel/print/printed_wheels.h"
#include "temp_folder.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

using platform::PrimitiveKind;

class GoldenPageTest : public zephon::testing::TempFolderTest, public ::testing::WithParamInterface<const char*> {
 protected:
  platform::HeadlessSession session;
  SystemState state;
};

TEST_P(GoldenPageTest, PageMatchesItsListing) {
  const std::string layout = GetParam();
  const bool pair = layout.rfind("pair", 0) == 0;
  testing::WriteJobFile({testing::FixedChartRecord(pair ? 10 : 1), testing::SolarReturnRecord(10)});
  testing::PrintLayout(state, layout);
  const auto& documents = session->PrintedDocuments();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  const platform::Recording& page = documents[0].pages[0];
  const platform::Printer& printer = platform::CurrentPrinter();
  // The page is landscape; the printer has turned back to portrait since.
  testing::WriteDrawingArtefacts(ZEPHON_WHEEL_ARTEFACT_DIR, "printed_" + layout, page, printer.AreaHeightTwips(), printer.AreaWidthTwips());
  testing::CompareWithGolden(ZEPHON_WHEEL_GOLDEN_DIR, layout, testing::DrawingListing(page));
  // Everything lies on the page, inside the frame's reach.
  for (const auto& p : page.primitives) {
    EXPECT_GE(p.x1_tw, 0);
    EXPECT_LE(p.x1_tw, printer.AreaHeightTwips());
    EXPECT_GE(p.y1_tw, 0);
    EXPECT_LE(p.y1_tw, printer.AreaWidthTwips());
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoldenPageTest,
                         ::testing::Values("plain", "house_band", "pair_plain", "pair_house_band"));

class PairPageTest : public zephon::testing::TempFolderTest {
 protected:
  platform::HeadlessSession session;
  SystemState state;
};

TEST_F(PairPageTest, EachChartHasItsOwnHeaderAndGlyphColour) {
  testing::WriteJobFile({testing::FixedChartRecord(10), testing::SolarReturnRecord(10)});
  std::vector<std::string> titles;
  testing::LoadFixedChart(state.chart);
  state.job.currentRecord = 1;
  const ViewerTitles remember = [&](const std::string& name, const std::string& line) {
    titles.push_back(name + " | " + line);
  };
  ASSERT_TRUE(PrintDoubleHouseBandWheel(state, 1, remember));
  EXPECT_TRUE(platform::CurrentPrinter().DocumentOpen()) << "the first call leaves the page open";
  testing::LoadSecondChart(state.chart);
  state.job.currentRecord = 2;
  ASSERT_TRUE(PrintDoubleHouseBandWheel(state, 2, remember));
  EXPECT_FALSE(platform::CurrentPrinter().DocumentOpen());
  EXPECT_EQ(platform::CurrentPrinter().GetOrientation(), platform::Orientation::Portrait);
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "ROSSI MARIA | MILANO,  9 / 5 / 1985 alle ore  14.05 03\"",
                        "BIANCHI LUCA | ROMA,  5 / 12 / 1970 alle ore  8.30 45\" (ora corretta estiva)"}));
  const auto& page = session->PrintedDocuments().at(0).pages.at(0);
  const double middle = platform::CurrentPrinter().AreaHeightTwips() / 2;
  int left_red = 0, right_blue = 0;
  for (const auto& p : page.primitives) {
    if (p.kind != PrimitiveKind::Line) continue;
    if (p.x1_tw < middle && p.colour == 0x0000FF) ++left_red;
    if (p.x1_tw > middle && p.colour == 0xFF0000) ++right_blue;
  }
  EXPECT_GT(left_red, 0) << "left bodies in palette colour 4";
  EXPECT_GT(right_blue, 0) << "right bodies in palette colour 5 (and the sign ring in 1)";
}

// Fault guarded: the printed house-band wheels wrote the angles as plain numbers, so
// a Midheaven of 26 degrees 40 minutes printed "26.4" where the window writes "26.40".
TEST_F(PairPageTest, AnglesPrintAsTheWindowWritesThem) {
  testing::WriteJobFile({testing::FixedChartRecord(1)});
  testing::LoadFixedChart(state.chart);
  state.chart.mcInSign = 26.4;
  state.chart.ascInSign = 5.07;
  state.job.currentRecord = state.job.dispatchIndex = 1;
  ASSERT_TRUE(PrintHouseBandWheel(state));
  std::map<std::string, int> texts;
  for (const auto& p : session->PrintedDocuments().at(0).pages.at(0).primitives)
    if (p.kind == PrimitiveKind::Text) ++texts[p.text];
  EXPECT_EQ(texts["26.40"], 2) << "the fourth and tenth cusps";
  EXPECT_EQ(texts["05.07"], 2) << "the first and seventh cusps";
  EXPECT_EQ(texts.count(" 26.4"), 0u);
}

}  // namespace
}  // namespace zephon
