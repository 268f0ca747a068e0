#include "shell/input_archive_buttons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using testing::ReadBytes;

constexpr int kPersonality = 13;
constexpr int kSolarReturns = 2;

class InputArchiveButtonsTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / "LEGALI.ITA", "LEGALI.ITA");
  }
  void TearDown() override {
    form_.reset();
    state_.files.CloseAll();
    TempFolderTest::TearDown();
  }
  Form4& Open(int program_code, ChartCounts counts) {
    state_.job.programCode = program_code;
    state_.counts = counts;
    state_.counts.totalCharts = counts.natalCount + counts.solarReturnCount + counts.lunarReturnCount;
    form_ = std::make_unique<Form4>(state_);
    ConnectArchiveButtons(*form_, state_);
    form_->Show();
    return *form_;
  }
  platform::HeadlessSession session_;
  SystemState state_;
  std::unique_ptr<Form4> form_;
};

TEST_F(InputArchiveButtonsTest, APlaceStoredBesideTheBirthplaceIsFoundAgain) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  f.Text4.SetText("Roma");
  f.Text6.SetText("-1,00");
  f.Text7.SetText("-.5");
  f.Text9.SetText("41.55");
  ASSERT_TRUE(f.Command5.Enabled());
  f.Command5.ClickByUser();
  EXPECT_FALSE(f.Command5.Enabled());
  EXPECT_EQ(ReadBytes("daticitt.crt").size(), 54u);

  for (platform::TextBox* box : {&f.Text4, &f.Text6, &f.Text7, &f.Text9}) box->SetText("");
  f.Text4.SetText("rom");
  session_->ExpectMessage("Localit\xE0 trovata: Roma", MessageAnswer::Yes);
  f.Command1.ClickByUser();
  session_->CheckAllAnswered();
  EXPECT_EQ(f.Text4.Text() + " " + f.Text6.Text() + " " + f.Text7.Text() + " " + f.Text9.Text(),
            "Roma -01.00 -00.50 41.55");
  EXPECT_TRUE(f.Command5.Enabled());
}

TEST_F(InputArchiveButtonsTest, TheReturnPlaceIsLookedUpAndStoredOnItsOwn) {
  Form4& f = Open(kSolarReturns, {0, 1, 0});
  f.Text5.SetText("Milano");
  f.Text15.SetText("-1");
  f.Text16.SetText("-0.37");
  f.Text17.SetText("45.28");
  f.Command6.ClickByUser();
  EXPECT_TRUE(f.Command6.Enabled());
  f.Text5.SetText("MIL");
  session_->ExpectMessage("Localit\xE0 trovata: Milano", MessageAnswer::Yes);
  f.Command3.ClickByUser();
  session_->CheckAllAnswered();
  EXPECT_EQ(f.Text5.Text() + " " + f.Text16.Text(), "Milano -00.37");
}

TEST_F(InputArchiveButtonsTest, ASubjectStoredByNameIsFoundAgainOrReportedMissing) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  f.Text1.SetText("Mario Rossi");
  f.Text2[0].SetText("3");
  f.Text2[1].SetText("4");
  f.Text2[2].SetText("1960");
  f.Text3[0].SetText("9");
  f.Text3[1].SetText("5");
  f.Text3[2].SetText("7");
  f.Text4.SetText("Roma");
  f.Text6.SetText("-1");
  f.Text7.SetText("-.5");
  f.Text9.SetText("41.55");
  ASSERT_TRUE(f.Command4.Enabled());
  f.Command4.ClickByUser();
  EXPECT_EQ(ReadBytes("DATINASCITA").substr(64, 44), "03/04/1960 09.0507   -1.00    -.50   41.55\r\n");

  f.Text1.SetText("rossi");
  f.Text3[2].SetText("");
  session_->ExpectMessage("Soggetto trovato: MARIO ROSSI", MessageAnswer::Yes);
  f.Command2.ClickByUser();
  session_->CheckAllAnswered();
  EXPECT_EQ(f.Text1.Text(), "Mario Rossi");
  EXPECT_EQ(f.Text3[2].Text(), "07");
  EXPECT_EQ(f.Text6.Text(), "-01.00");

  f.Text1.SetText("Bianchi");
  f.Command2.ClickByUser();
  EXPECT_EQ(f.Label14.Caption().substr(0, 20), "Soggetto non trovato");
  EXPECT_EQ(f.Text1.Text() + f.Text4.Text() + f.Text6.Text(), "");
  EXPECT_TRUE(f.Command1.Enabled());
}

}  // namespace
}  // namespace zephon
