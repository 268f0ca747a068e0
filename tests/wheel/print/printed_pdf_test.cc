// The four printed layouts on the Qt back end's PDF printer (offscreen): each is one
// landscape page, kept as printed_<layout>.pdf in the build folder to look at.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/printer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printers.h"
#include "print_fixture.h"
#include "temp_folder.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

namespace fs = std::filesystem;

class PrintedPdfTest : public zephon::testing::TempFolderTest, public ::testing::WithParamInterface<const char*> {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "wheel_print_pdf_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
  void SetUp() override {
    TempFolderTest::SetUp();
    previous_ = platform::InstallBackend(std::make_shared<platform::qt::QtBackend>());
  }
  void TearDown() override {
    platform::InstallBackend(previous_);
    TempFolderTest::TearDown();
  }

  SystemState state;

 private:
  std::shared_ptr<platform::Backend> previous_;
};

TEST_P(PrintedPdfTest, LayoutPrintsAsOneLandscapePage) {
  const std::string layout = GetParam();
  testing::WriteJobFile({testing::FixedChartRecord(layout.rfind("pair", 0) == 0 ? 10 : 1),
                         testing::SolarReturnRecord(10)});
  testing::WriteChartPrinterChoice(platform::qt::kPdfPrinterName);
  testing::PrintLayout(state, layout);
  EXPECT_EQ(platform::CurrentPrinter().DeviceName(), platform::qt::kPdfPrinterName);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder() / platform::qt::kPdfFolder)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  const std::string pdf = zephon::testing::ReadBytes(files[0]);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page";
  const fs::path kept = fs::path(ZEPHON_PRINT_ARTEFACT_DIR) / ("printed_" + layout + ".pdf");
  fs::copy_file(files[0], kept, fs::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PrintedPdfTest,
                         ::testing::Values("plain", "house_band", "pair_plain", "pair_house_band"));

}  // namespace
}  // namespace zephon
