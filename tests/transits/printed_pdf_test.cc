// The printed transit page on the Qt back end's PDF printer (offscreen): the first page
// of 2024 in the year view and zoomed to February, each one landscape page, kept as
// printed_transits_<view>.pdf in the build folder to look at.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/julian_day.h"
#include "common/printer_choice.h"
#include "platform/printer.h"
#include "platform/qt/qt_printers.h"
#include "qt_backend_fixture.h"
#include "transit_fixture.h"
#include "transits/printed_transit_graph.h"
#include "transits/transit_rows.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

namespace fs = std::filesystem;

class PrintedTransitPdfTest : public testing::QtBackendTest, public ::testing::WithParamInterface<int> {
 protected:
  SystemState state;
};

TEST_P(PrintedTransitPdfTest, ThePageOnShowPrintsAsOneLandscapePage) {
  const int month = GetParam();
  testing::WriteJobFile({testing::FixedChartRecord(6)});
  testing::PrepareFixedChart(state);
  testing::WriteSyntheticEphemeris(DayNumberFromDate(1, 1, 2025));
  testing::WriteTransitPreferences(kShippedTransitPreferences);
  WritePrinterChoice(state.files, kChartPrinterRecord, platform::qt::kPdfPrinterName);
  TransitGraphState& graph = state.transitGraph;
  TakeNatalPoints(graph, state.chart);
  DropNatalNode(graph);
  graph.workYear = 2024;
  graph.zoomView = month == 0 ? 0 : 1;
  graph.zoomMonth = month == 0 ? 1 : month;
  AnswerMessageBoxes();
  PrintTransitGraph(state);
  EXPECT_EQ(answeredMessages.size(), 1u) << "the file's name and folder, once";
  EXPECT_EQ(graph.transitRow, 18);
  const std::string view = month == 0 ? "year" : "february";
  const std::string pdf =
      testing::KeepPrintedPdf(folder(), fs::path(ZEPHON_TRANSIT_ARTEFACT_DIR) / ("printed_transits_" + view + ".pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page";
}

INSTANTIATE_TEST_SUITE_P(Views, PrintedTransitPdfTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace zephon
