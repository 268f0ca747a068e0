// The four printed layouts on the Qt back end's PDF printer (offscreen): each is one
// landscape page, kept as printed_<layout>.pdf in the build folder to look at.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/printer.h"
#include "platform/qt/qt_printers.h"
#include "print_fixture.h"
#include "qt_backend_fixture.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

namespace fs = std::filesystem;

class PrintedPdfTest : public zephon::testing::QtBackendTest, public ::testing::WithParamInterface<const char*> {
 protected:
  SystemState state;
};

TEST_P(PrintedPdfTest, LayoutPrintsAsOneLandscapePage) {
  const std::string layout = GetParam();
  testing::WriteJobFile({testing::FixedChartRecord(layout.rfind("pair", 0) == 0 ? 10 : 1),
                         testing::SolarReturnRecord(10)});
  testing::WriteChartPrinterChoice(platform::qt::kPdfPrinterName);
  AnswerMessageBoxes();
  testing::PrintLayout(state, layout);
  EXPECT_EQ(platform::CurrentPrinter().DeviceName(), platform::qt::kPdfPrinterName);
  const std::string pdf = testing::KeepPrintedPdf(folder(), fs::path(ZEPHON_PRINT_ARTEFACT_DIR) / ("printed_" + layout + ".pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page";
  // The operator is told once where the page went: the file and its folder.
  const fs::path file = platform::CurrentPrinter().DocumentFile();
  EXPECT_EQ(answeredMessages, std::vector<std::string>{"La stampa \u00e8 nel file \"" + file.filename().string() +
                                                       "\" della cartella \"" + (fs::current_path() / "stampe").string() + "\"."});
}

INSTANTIATE_TEST_SUITE_P(Layouts, PrintedPdfTest,
                         ::testing::Values("plain", "house_band", "pair_plain", "pair_house_band"));

}  // namespace
}  // namespace zephon
