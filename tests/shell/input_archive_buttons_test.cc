#include "shell/input_archive_buttons.h"

#include <gtest/gtest.h>

#include "input_window_fixture.h"
#include "platform/headless.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using testing::ReadBytes;

constexpr MenuProgram kPersonality = MenuProgram::ProgChisei;
constexpr MenuProgram kSolarReturns = MenuProgram::ProgMolriv;

class InputArchiveButtonsTest : public testing::InputWindowTest {
 protected:
  Form4& Open(MenuProgram program, ChartCounts counts) {
    return OpenInputWindow(program, counts, [this](Form4& w) { ConnectArchiveButtons(w, state); });
  }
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
  session->ExpectMessage("Localit\xE0 trovata: Roma", MessageAnswer::Yes);
  f.Command1.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(f.Text4.Text() + " " + f.Text6.Text() + " " + f.Text7.Text() + " " + f.Text9.Text(),
            "Roma -01.00 -00.50 41.55");
  EXPECT_TRUE(f.Command5.Enabled());
}

// Fault guarded: R filled the boxes with the place archive's values rounded to two
// decimals ("-00.50" for Rome's -.4956), so a recalled chart differed from the same
// chart typed. The boxes get the full value, and so does the queued record.
TEST_F(InputArchiveButtonsTest, ARecalledPlaceKeepsEveryDecimalOfTheArchive) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  f.Text4.SetText("Roma");
  f.Text6.SetText("-1");
  f.Text7.SetText("-.4956");
  f.Text9.SetText("41.5412");
  f.Command5.ClickByUser();
  for (platform::TextBox* box : {&f.Text4, &f.Text6, &f.Text7, &f.Text9}) box->SetText("");
  f.Text4.SetText("Roma");
  session->ExpectMessage("Localit\xE0 trovata: Roma", MessageAnswer::Yes);
  f.Command1.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(f.Text6.Text() + " " + f.Text7.Text() + " " + f.Text9.Text(), "-01.00 -00.4956 41.5412");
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
  session->ExpectMessage("Localit\xE0 trovata: Milano", MessageAnswer::Yes);
  f.Command3.ClickByUser();
  session->CheckAllAnswered();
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
  session->ExpectMessage("Soggetto trovato: MARIO ROSSI", MessageAnswer::Yes);
  f.Command2.ClickByUser();
  session->CheckAllAnswered();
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
