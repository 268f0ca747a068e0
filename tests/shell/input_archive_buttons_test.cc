#include "shell/input_archive_buttons.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "archives/place_lookup.h"
#include "archives/subject_archive.h"
#include "input_window_fixture.h"
#include "platform/encoding.h"
#include "platform/files.h"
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
  // The status line keeps it only until the operator's next key or click.
  f.Text1.TypeByUser("V");
  EXPECT_EQ(f.Label14.Caption(), "");
  f.Command2.ClickByUser();
  EXPECT_EQ(f.Label14.Caption().substr(0, 20), "Soggetto non trovato");
  f.Command9.ClickByUser();
  EXPECT_EQ(f.Label14.Caption(), "");
}

// Fault guarded: a subject typed with 9E00 came back with the 9E11 (-.3644) of the place
// of the same name in the place archive, which rounds alike, without a word: in the
// chart tried the Ascendant changed sign. Each subject comes back as it was typed,
// whatever the place archive holds; neither M nor R speaks of rounding.
TEST_F(InputArchiveButtonsTest, ASubjectComesBackAsItWasTyped) {
  const struct {
    const char *typed, *recalled;
  } cases[] = {{"9E00", "-00.36"}, {"9E11", "-00.3644"}, {"-.3601", "-00.3601"}};
  for (const auto& c : cases) {
    for (const char* file : {"DATINASCITA", "DATINASCITA.DEC", "daticitt.crt"}) std::filesystem::remove(file);
    Form4& f = Open(kPersonality, {1, 0, 0});
    testing::TypeBirthData(f, {"Mario Rossi", "20", "7", "1985", "8", "30", "Milano", "-1", "9E11", "45N28"});
    f.Command5.ClickByUser();  // Milano into the place archive, 9 degrees 11 minutes east
    f.Text7.SetText(c.typed);
    f.Command4.ClickByUser();
    f.Text1.SetText("Rossi");
    f.Text7.SetText("");
    session->ExpectMessage("Soggetto trovato: MARIO ROSSI", MessageAnswer::Yes);
    f.Command2.ClickByUser();
    session->CheckAllAnswered();
    EXPECT_EQ(f.Text7.Text(), c.recalled) << c.typed;
    EXPECT_EQ(f.Text6.Text() + " " + f.Text9.Text(), "-01.00 45.28");
  }
  EXPECT_EQ(session->ShownRequests().size(), std::size(cases)) << "only the subjects found are shown";
}

// Fault guarded: the store buttons' check of letters Windows-1252 lacks had no test.
// Each M names them before anything is written, and No stores nothing and goes back to
// the box.
TEST_F(InputArchiveButtonsTest, StoreButtonsAskBeforeWritingLettersTheFilesCannotHold) {
  struct Case {
    platform::TextBox Form4::*box;
    platform::CommandButton Form4::*button;
    const char *question, *file;
  };
  const Case cases[] = {
      {&Form4::Text1, &Form4::Command4, "Il nome contiene caratteri", "DATINASCITA"},
      {&Form4::Text4, &Form4::Command4, "Il luogo di nascita contiene caratteri", "DATINASCITA"},
      {&Form4::Text4, &Form4::Command5, "La localit\xE0 contiene caratteri", "daticitt.crt"},
      {&Form4::Text5, &Form4::Command6, "La localit\xE0 contiene caratteri", "daticitt.crt"},
  };
  const platform::Windows1252Text athens = platform::ConvertToWindows1252("\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1");
  for (const Case& c : cases) {
    Form4& f = Open(kSolarReturns, {0, 1, 0});
    testing::TypeBirthData(f, {"Mario Rossi", "3", "4", "1960", "9", "5", "Roma", "-1", "-.4956", "41.54"});
    f.Text8[2].SetText("2020");
    const char* milano[] = {"Milano", "-1", "-.3644", "45.28"};
    for (int i = 0; i < 4; ++i) f.ReturnPlaceBoxes()[i]->SetText(milano[i]);
    (f.*c.box).EditedByUser(athens.text, 5, athens);
    ASSERT_TRUE((f.*c.button).Enabled()) << c.question;
    session->ExpectMessage(c.question, MessageAnswer::No);
    (f.*c.button).ClickByUser();
    session->CheckAllAnswered();
    EXPECT_FALSE(platform::FileExists(c.file)) << c.question;
    EXPECT_EQ(f.ActiveControl(), &(f.*c.box));
  }
}

// Fault guarded: R beside a place the archive lacks (or with no archive at all) only
// moved the focus. It says that no such place is stored and how to add one.
TEST_F(InputArchiveButtonsTest, AnUnknownPlaceIsToldWithHowToAddIt) {
  Form4& f = Open(kSolarReturns, {0, 1, 0});
  struct Case {
    const char* typed;
    platform::CommandButton* button;
    std::string said;
  };
  const Case cases[] = {
      {"Roma", &f.Command1, "L'archivio delle localit\xE0 \xE8 vuoto. Per aggiungere una localit\xE0: scrivere nome, "
                            "fuso orario, longitudine e latitudine e premere M accanto alla localit\xE0; oppure "
                            "sceglierla dalla tabella delle localit\xE0 del mondo"},
      {"  Parigi ", &f.Command1, "Nell'archivio non c'\xE8 nessuna localit\xE0 \"Parigi\". Per aggiungerla: scrivere"},
      {"Parigi", &f.Command3, UnknownPlaceMessage("Parigi")},
  };
  for (const Case& c : cases) {
    f.Text4.SetText(c.typed);
    f.Text5.SetText(c.typed);
    session->ExpectMessage(c.said);
    c.button->ClickByUser();
    session->CheckAllAnswered();
    EXPECT_EQ(f.Text4.Text(), c.typed);
    EXPECT_EQ(f.Text5.Text(), c.typed);
    if (c.said == cases[0].said) {
      // The archive gets a place, so the next lookups find one that is not the typed one.
      f.Text5.SetText("Milano");
      f.Text15.SetText("-1");
      f.Text16.SetText("-0.37");
      f.Text17.SetText("45.28");
      f.Command6.ClickByUser();
    }
  }
}

}  // namespace
}  // namespace zephon
