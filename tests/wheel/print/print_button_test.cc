// The chart window's print button: the one-chart styles print the chart on show; the
// two-chart program computes each chart of the pair before its call, and whatever
// fails leaves no document open and the printer in portrait.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "engine/orbital_elements.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "print_fixture.h"
#include "synthetic_elements.h"
#include "temp_folder.h"
#include "wheel/chart_window.h"
#include "wheel/print/print_button.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

class PrintButtonTest : public zephon::testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    testing::WriteBytes(folder() / "dati.sys", FormatElementFile(testing::SyntheticElementTable()));
    testing::PrepareFixedChart(state);
  }

  // A chart window whose "?" prints as the program does.
  void ClickPrint() {
    ChartWindowHooks hooks;
    hooks.printWheel = [this] { PrintChartWindowWheel(state, titles_hook); };
    Form3 window(state, hooks);
    window.Load();
    ASSERT_TRUE(window.Command2.Enabled());
    window.Command2_Click();
  }

  void ExpectPrinterAtRest() {
    EXPECT_FALSE(platform::CurrentPrinter().DocumentOpen());
    EXPECT_EQ(platform::CurrentPrinter().GetOrientation(), platform::Orientation::Portrait);
  }

  platform::HeadlessSession session;
  SystemState state;
  ViewerTitles titles_hook;
};

TEST_F(PrintButtonTest, OneChartPrintsTheStyleChosenWithoutComputing) {
  testing::WriteJobFile({testing::FixedChartRecord(1)});
  state.job.programCode = 1;
  const double shown_sun = state.chart.chartPoints[1];
  for (int style : {0, 1, 7}) {
    state.chartWindow.singleWheelStyle = style;
    ClickPrint();
  }
  EXPECT_EQ(session->PrintedDocuments().size(), 2u) << "style 7 prints nothing";
  EXPECT_EQ(state.chart.chartPoints[1], shown_sun) << "the chart on show, not computed again";
  ExpectPrinterAtRest();
}

TEST_F(PrintButtonTest, PairComputesBothChartsOntoOnePage) {
  testing::WriteJobFile({testing::FixedChartRecord(10), testing::FixedChartRecord(10)});
  state.job.programCode = 10;
  state.job.currentRecord = 2;
  for (int style : {1, 2}) {
    state.chartWindow.pairWheelStyle = style;
    ClickPrint();
  }
  const auto& documents = session->PrintedDocuments();
  ASSERT_EQ(documents.size(), 2u);
  for (const auto& document : documents) {
    EXPECT_EQ(document.orientation, platform::Orientation::Landscape);
    EXPECT_EQ(document.pages.size(), 1u);
  }
  EXPECT_EQ(state.job.currentRecord, 2);
  EXPECT_TRUE(platform::FileExists("LIST1"));
  EXPECT_GT(platform::FileLength("LIST"), 0);
  EXPECT_FALSE(platform::FileExists("grafo"));
  ExpectPrinterAtRest();
}

TEST_F(PrintButtonTest, PairWhoseSecondChartFailsLeavesNoPageOpen) {
  // Guards a failure between the pair's two calls leaving the document open and the
  // printer in landscape.
  testing::WriteJobFile({testing::FixedChartRecord(10)});
  state.job.programCode = 10;
  state.job.currentRecord = 2;  // the second record is missing
  session->ExpectMessage("Manca il tema");
  ClickPrint();
  session->CheckAllAnswered();
  ExpectPrinterAtRest();
  EXPECT_EQ(state.job.currentRecord, 2);
  EXPECT_FALSE(platform::FileExists("grafo"));
  // The half page is ended, and the next print starts a page of its own.
  testing::WriteJobFile({testing::FixedChartRecord(10), testing::FixedChartRecord(10)});
  const std::size_t before = session->PrintedDocuments().size();
  ClickPrint();
  ASSERT_EQ(session->PrintedDocuments().size(), before + 1);
  EXPECT_EQ(session->PrintedDocuments().back().orientation, platform::Orientation::Landscape);
}

TEST_F(PrintButtonTest, PairWithoutPrinterStillListsTheSecondChart) {
  testing::WriteJobFile({testing::FixedChartRecord(10), testing::FixedChartRecord(10)});
  state.job.programCode = 10;
  state.job.currentRecord = 2;
  session->SetPrinters({});
  session->ExpectMessage(std::string(platform::kNoPrinterMessage));
  ClickPrint();
  session->CheckAllAnswered();
  EXPECT_TRUE(session->PrintedDocuments().empty());
  state.files.Close(kReportChannel);
  EXPECT_GT(platform::FileLength("LIST"), 0) << "the second chart's listing, as the window had it";
}

TEST_F(PrintButtonTest, FailureDuringACallEndsThePageAndPassesOn) {
  // Guards an error inside a printing call leaving the document open in landscape.
  testing::WriteJobFile({testing::FixedChartRecord(10), testing::FixedChartRecord(10)});
  state.job.programCode = 10;
  state.job.currentRecord = 2;
  state.chartWindow.pairWheelStyle = 2;
  titles_hook = [](const std::string&, const std::string&) { throw std::runtime_error("carta finita"); };
  EXPECT_THROW(ClickPrint(), std::runtime_error);
  ExpectPrinterAtRest();
  EXPECT_EQ(state.job.currentRecord, 2);
  EXPECT_FALSE(platform::FileExists("grafo"));
}

TEST_F(PrintButtonTest, PrintButtonIsDisabledWithoutAPrinterHook) {
  Form3 window(state);
  window.Load();
  EXPECT_FALSE(window.Command2.Enabled());
}

}  // namespace
}  // namespace zephon
