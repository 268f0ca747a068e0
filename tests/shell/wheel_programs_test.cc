// The wheel programs through the dispatcher, with the program's own engine, chart
// window, printers and report viewer.
#include <filesystem>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/program_table.h"
#include "engine/orbital_elements.h"
#include "golden_drawing.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"
#include "shell/report_viewer.h"
#include "synthetic_elements.h"
#include "temp_folder.h"
#include "wheel/chart_window.h"
#include "wheel/print/printed_wheels.h"
#include "wheel/time_shift.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

class WheelProgramsTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    testing::WriteBytes(folder() / "dati.sys", FormatElementFile(testing::SyntheticElementTable()));
    OpenReportFile(state.files);
  }
  void TearDown() override {
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }

  // A job of one house-band pair, its right chart "BIANCHI LUCA" born in "TORINO", and
  // one printer, which writes files.
  void PrepareHouseBandPairOnFilePrinter() {
    std::string right = testing::FixedChartRecord(ProgramCode(MenuProgram::ProgDoubvis));
    SetField(right, chart_record::kName, "BIANCHI LUCA");
    SetField(right, chart_record::kBirthplace, "TORINO");
    testing::WriteJobFile({testing::FixedChartRecord(ProgramCode(MenuProgram::ProgDoubvis)), right});
    state.chartWindow.pairWheelStyle = 2;
    session->SetPrinters({});
    session->AddFilePrinter("Stampa su PDF", "stampe");
  }

  platform::HeadlessSession session;
  SystemState state;
  ShellContext shell{state, MakeDefaultServices(state), {}};
};

TEST_F(WheelProgramsTest, TimeShiftRecomputesAndRedrawsUntilContinue) {
  testing::WriteJobFile({testing::FixedChartRecord(ProgramCode(MenuProgram::ProgPlanis))});
  int passes = 0;
  double first_sun = 0;
  std::int64_t listing_length = 0;
  session->OnModal<Form3>("Form3", [&](Form3& window) {
    if (++passes == 1) {
      first_sun = state.chart.Longitude(AspectPoint::Sun);
      window.Command9.ClickByUser();  // "+H"
    } else {
      EXPECT_EQ(window.moment.hour, 15) << "a fresh window reads the rewritten record";
      EXPECT_NE(state.chart.Longitude(AspectPoint::Sun), first_sun) << "the chart was computed again";
      state.files.Flush(kReportChannel);
      listing_length = platform::FileLength(kReportFileName);
      window.Command3.ClickByUser();
    }
  });
  DispatchJob(shell);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(state.chartWindow.redrawRequest, 0);
  EXPECT_EQ(MomentOfRecord(testing::ReadJobRecord(1)).hour, 15);
  EXPECT_GT(listing_length, 0) << "the listing of the last pass";
}

TEST_F(WheelProgramsTest, ChartThatCannotBeComputedIsNotShown) {
  std::string record = testing::FixedChartRecord(ProgramCode(MenuProgram::ProgVideo));
  SetField(record, chart_record::kMonth, "13");
  testing::WriteJobFile({record});
  session->ExpectMessage("Dati non validi nel tema n. 1");
  DispatchJob(shell);
  EXPECT_TRUE(session->ModalLog().empty());
  session->CheckAllAnswered();
}

// Fault guarded: after a house-band wheel, the next chart was drawn plain but "?"
// printed it in the house-band style. The printout is the style on show.
TEST_F(WheelProgramsTest, APrintoutIsInTheStyleTheWindowShows) {
  const std::string record = testing::FixedChartRecord(ProgramCode(MenuProgram::ProgVideo));
  testing::WriteJobFile({record, record});
  int window_count = 0;
  session->OnModal<Form3>("Form3", [&](Form3& window) {
    if (++window_count == 1) window.Command4.ClickByUser();  // "C&A.G.": the house-band style
    window.Command2.ClickByUser();                          // "?"
    window.Command3.ClickByUser();
  });
  DispatchJob(shell);
  ASSERT_EQ(window_count, 2);
  state.job.currentRecord = state.job.dispatchIndex = 1;
  ASSERT_TRUE(PrintHouseBandWheel(state));
  ASSERT_TRUE(PrintPlainWheel(state));
  const auto& printed = session->PrintedDocuments();
  ASSERT_EQ(printed.size(), 4u);
  const auto listing = [&](std::size_t document) { return testing::DrawingListing(printed[document].pages.at(0)); };
  EXPECT_EQ(listing(0), listing(2)) << "the first window showed the house-band wheel";
  EXPECT_EQ(listing(1), listing(3)) << "the second window showed its new chart plain";
}

// A printed house-band pair leaves its right chart's name and birth line as the titles
// of the next report viewer opened from the chart window; that viewer's CONTINUA drops
// them. The page goes to a file printer, which tells once where it went.
TEST_F(WheelProgramsTest, APrintedHouseBandPairTitlesTheNextViewer) {
  PrepareHouseBandPairOnFilePrinter();
  std::vector<std::string> titles;
  session->OnModal<Form9>("Form9", [&titles](Form9& viewer) {
    titles.push_back(viewer.Label1.Caption() + " | " + viewer.Label2.Caption());
    viewer.Command2.ClickByUser();
  });
  session->OnModal<Form3>("Form3", [](Form3& window) {
    window.Command12[0].ClickByUser();  // "&LONG." before printing
    window.Command2.ClickByUser();
    window.Command12[0].ClickByUser();
    window.Command12[0].ClickByUser();
    window.Command3.ClickByUser();
  });
  session->ExpectMessage("La stampa \xE8 nel file \"stampa-1.pdf\" della cartella");
  DispatchJob(shell);
  session->CheckAllAnswered();
  const std::string program_titles = "KALVIX ZEPHON | PROGRAMMI DI ASTROLOGIA PROFESSIONALE";
  EXPECT_EQ(titles, (std::vector<std::string>{program_titles,
                                              "BIANCHI LUCA | TORINO,  9 / 5 / 1985 alle ore  14.05 03\"",
                                              program_titles}));
}

// Fault guarded: the titles of a pair printed without a look at its listing stayed
// until some later chart window's listing took them, and headed another subject's
// listing in a later job. They go when the job ends, and when any viewer closes.
TEST_F(WheelProgramsTest, APrintedPairsTitlesDoNotOutliveTheJobOrTheNextViewer) {
  PrepareHouseBandPairOnFilePrinter();
  std::vector<std::string> titles;
  session->OnModal<Form9>("Form9", [&titles](Form9& viewer) {
    titles.push_back(viewer.Label1.Caption());
    viewer.Command2.ClickByUser();
  });
  session->OnModal<Form3>("Form3", [](Form3& window) {
    if (window.Command2.IsUsable()) window.Command2.ClickByUser();  // print, no listing
    window.Command3.ClickByUser();
  });
  session->ExpectMessage("La stampa \xE8 nel file");
  DispatchJob(shell);
  session->CheckAllAnswered();
  EXPECT_FALSE(state.chartWindow.printedPairTitles) << "the job is over";

  // The next job's chart window shows its listing under the program's titles.
  std::filesystem::remove(kJobFileName);
  testing::WriteJobFile({testing::FixedChartRecord(ProgramCode(MenuProgram::ProgVideo))});
  session->OnModal<Form3>("Form3", [](Form3& window) {
    window.Command12[0].ClickByUser();  // "&LONG."
    window.Command3.ClickByUser();
  });
  DispatchJob(shell);
  EXPECT_EQ(titles, (std::vector<std::string>{"KALVIX ZEPHON"}));

  // Any viewer that closes takes them away.
  state.chartWindow.printedPairTitles = PrintedPairTitles{"BIANCHI LUCA", "TORINO"};
  ShowReportFile(state);
  EXPECT_FALSE(state.chartWindow.printedPairTitles);
}

}  // namespace
}  // namespace zephon
