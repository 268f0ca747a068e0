/*
 * Drives the search window Form15 without a screen: controls are set and clicked as the operator
 * would, and messages are announced beforehand through the headless session. The fixture first
 * writes the files the window and its search read: the job file, "grafo", the ephemeris and
 * "prefetr2.ini". Each test then opens the window over the shared SystemState and looks at its
 * list, the focus, the printed pages or the saved file. Because the files are real ones in the
 * current folder, a test can change them before opening the window or pressing a button.
 */
#include "transits/conditio_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/julian_day.h"
#include "exchange_fixture.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "transits/conditio_preferences.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

TEST(ConditioWindowTexts, DefaultSpanStopsAt2049) {
  // The span is five years either side of the given year, with the end cut at 2049: 2044 + 5 just
  // reaches it, while 2047 + 5 = 2052 is cut back.
  EXPECT_EQ(DefaultConditioDates(2009), (std::pair<std::string, std::string>{"01,01,2004", "31,12,2014"}));
  EXPECT_EQ(DefaultConditioDates(2044), (std::pair<std::string, std::string>{"01,01,2039", "31,12,2049"}));
  // Guards the fault of a window opened from 2045 on proposing an end date its own
  // search refuses.
  EXPECT_EQ(DefaultConditioDates(2047).second, "31,12,2049");
}

TEST(ConditioWindowTexts, SubjectLine) {
  std::string record = testing::FixedChartRecord(32);
  EXPECT_EQ(ConditioSubjectLine(record), "Conditio per ROSSI MARIA Nato/a a MILANO il 09/05/1985 alle ore 14.05 03'");
  SetField(record, chart_record::kHour, "0");
  SetField(record, chart_record::kSeconds, "123");
  EXPECT_EQ(ConditioSubjectLine(record), "Conditio per ROSSI MARIA Nato/a a MILANO il 09/05/1985 alle ore .05 12'")
      << "five past midnight: nothing before the point; the seconds' first two characters";
}

// The natal chart of grafo: Sun 0, houses from 350; Mars moves a degree a day from 80
// on 1 March 2000.
class Form15Test : public testing::TempFolderTest {
 protected:
  // The base class goes first because the files below are written under bare names and so land in
  // whatever folder is current.
  void SetUp() override {
    TempFolderTest::SetUp();
    testing::WriteJobFile({testing::FixedChartRecord(32)});
    ExchangeBlock natal;
    natal.longitudes = {0, 110, 200, 210, 220, 230, 240, 250, 255, 258, 300, 260, 350};
    natal.cusps = {290, 320, 20, 50};
    testing::WriteGrafo({natal});
    testing::WriteEphemeris(DayNumberFromDate(31, 3, 2000), [](long day_number) {
      EphemerisDay day;
      // Index 5 is Mars. It stands at exactly 90 from the Sun on the 11th, and with an orb of 3
      // and strict bounds the square holds from 88 on the 9th to 92 on the 13th. The list
      // therefore reads 9/3 to 14/3, the first day it no longer holds.
      day.longitude_deg = {0, 150, 150, 150, 150, 80.0 + static_cast<double>(day_number - DayNumberFromDate(1, 3, 2000)),
                           150, 150, 150, 150, 150};
      return day;
    });
    // Two records are needed because the search takes its orbs from the second; with equal records
    // the test doesn't depend on which one is read.
    WriteBytes("prefetr2.ini", EncodePreferenceRecord(kShippedConditioPreferences) +
                                   EncodePreferenceRecord(kShippedConditioPreferences));
    state.job.currentRecord = 1;
  }
  // The fixture owns the window, so a second call destroys the earlier one. A reference from a
  // previous call must not be used after it.
  Form15& Open() {
    window = std::make_unique<Form15>(state);
    window->Load();
    window->Show();
    return *window;
  }
  // Mars square the Sun over March 2000, chosen as the operator would.
  void ChooseMarsSquareSun(Form15& form) {
    form.Text1.SetText("1,3,2000");
    form.Text2.SetText("20,3,2000");
    // Indexes count from 0: 4 is Mars among the bodies, 4 the square among the kinds, 0 the Sun
    // among the points. The kind has to be chosen before the third box, whose list is empty until
    // then.
    form.Combo1[0].SelectByUser(4);
    form.Combo1[1].SelectByUser(4);
    form.Combo1[2].SelectByUser(0);
  }
  std::vector<std::string> Items(const platform::ListBox& list) { return list.Items(); }

  platform::HeadlessSession session;
  SystemState state;
  // Declared after the session and the state so that it is destroyed before them: the window is
  // built on a reference to the state.
  std::unique_ptr<Form15> window;
};

TEST_F(Form15Test, OpensWithTheSubjectLineAndTheSecondRowDisabled) {
  Form15& form = Open();
  EXPECT_EQ(form.Caption(), "CONDITIO");
  EXPECT_EQ(Items(form.List1),
            (std::vector<std::string>{"Conditio per ROSSI MARIA Nato/a a MILANO il 09/05/1985 alle ore 14.05 03'", ""}));
  EXPECT_EQ(form.Text1.Text().substr(0, 6), "01,01,");
  EXPECT_EQ(form.Text2.Text().substr(0, 6), "31,12,");
  // Ten bodies and STELLIUM at index 10; the kind box below holds nine aspects and CASA at index
  // 9.
  EXPECT_EQ(form.Combo1[0].ListCount(), 11);
  EXPECT_EQ(form.Combo1[1].ListCount(), 10);
  EXPECT_EQ(form.Combo1[2].ListCount(), 0);
  EXPECT_EQ(form.Combo2.ListIndex(), -1);
  for (int box = 3; box <= 5; ++box) EXPECT_FALSE(form.Combo1[box].Enabled()) << box;
  EXPECT_NE(form.Label6.Caption().find("almeno tre pianeti un una casa;N.B.:"), std::string::npos);
}

TEST_F(Form15Test, TheRowsKeepTheirBoxesConsistent) {
  Form15& form = Open();
  form.Combo1[0].SelectByUser(10);  // STELLIUM
  EXPECT_FALSE(form.Combo1[1].Enabled());
  EXPECT_EQ(form.Combo1[1].Text(), "CASA");
  EXPECT_EQ(form.Combo1[2].List(0), "PRIMA");
  EXPECT_EQ(form.Combo1[2].ListCount(), 12);
  EXPECT_EQ(form.ActiveControl(), &form.Combo1[2]);
  form.Combo1[2].SelectByUser(3);
  form.Combo1[0].SelectByUser(9);   // another stellium after a body: CASA again, the houses refilled
  form.Combo1[0].SelectByUser(10);
  // The 3 chosen above must not survive the refill, or a house picked for the earlier choice would
  // silently pass into the next search.
  EXPECT_EQ(form.Combo1[2].ListIndex(), -1) << "the kind box's refill runs although CASA stayed";
  form.Combo1[0].SelectByUser(4);
  EXPECT_TRUE(form.Combo1[1].Enabled());
  form.Combo1[1].SelectByUser(5);   // TRIGONO: the houses give way to the points
  EXPECT_EQ(form.Combo1[2].List(10), "ASCENDENTE");
  EXPECT_EQ(form.Combo1[2].ListIndex(), -1);

  form.Combo2.SelectByUser(2);      // OR
  EXPECT_TRUE(form.Combo1[4].Enabled());
  form.Combo1[3].SelectByUser(10);
  form.Combo2.SelectByUser(0);      // (-----): row 2 disabled, its choices kept
  EXPECT_FALSE(form.Combo1[3].Enabled());
  EXPECT_EQ(form.Combo1[3].ListIndex(), 10);
  form.Combo2.SelectByUser(1);      // XOR enables the kind box of a STELLIUM row too
  EXPECT_TRUE(form.Combo1[4].Enabled());
}

TEST_F(Form15Test, EachSearchAddsABlockAndTheFocusReturnsToTheFirstBox) {
  Form15& form = Open();
  ChooseMarsSquareSun(form);
  form.Command4.ClickByUser();
  form.Command4.ClickByUser();
  const std::vector<std::string> block = {"CONDIZIONE RICERCATA : MARTE IN QUADRATO  A SOLE",
                                          "Dal  9/ 3/ 2000  al  14/ 3/ 2000", ""};
  // The subject line and the blank line stay on top; each search appends its header, its periods
  // and a closing blank line, so two searches give 2 + 3 + 3 lines.
  std::vector<std::string> expected = {Items(form.List1)[0], ""};
  expected.insert(expected.end(), block.begin(), block.end());
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(Items(form.List1), expected);
  EXPECT_EQ(form.ActiveControl(), &form.Combo1[0]);
}

TEST_F(Form15Test, ARefusalAddsNothing) {
  Form15& form = Open();
  ChooseMarsSquareSun(form);
  form.Text1.SetText("31,4,2000");
  session->ExpectMessage("questo mese APRILE     \xE8 di 30 giorni APRILE    ");
  form.Command4.ClickByUser();
  // With the date good again, the only thing left to refuse is the empty second row, which AND
  // (index 3) requires.
  form.Text1.SetText("1,3,2000");
  form.Combo2.SelectByUser(3);
  session->ExpectMessage("BISOGNA INSERIRE TUTTI GLI ELEMENTI");
  form.Command4.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(form.List1.ListCount(), 2);
  // The focus goes to the first box even though the missing choice is in the second row.
  EXPECT_EQ(form.ActiveControl(), &form.Combo1[0]);
}

TEST_F(Form15Test, EnterMovesFromDateToDateToTheFirstBox) {
  Form15& form = Open();
  form.Text1.FocusByUser();
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Text2);
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Combo1[0]);
}

TEST_F(Form15Test, ContinuaKeepsGrafoEsciDiscardsItAndEnds) {
  Form15& form = Open();
  form.Command2.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_TRUE(platform::FileExists("grafo"));
  Form15& again = Open();
  // Ending the program arrives here as an exception, which lets the test go on and look at the
  // folder.
  EXPECT_THROW(again.Command3.ClickByUser(), platform::ProgramEnded);
  EXPECT_FALSE(platform::FileExists("grafo"));
}

TEST_F(Form15Test, StampaPrintsEveryLineOnTheTextPrinterOneDocumentAPress) {
  session->SetPrinters({"Laser", "Testo"});
  // Two names padded to 20 characters each; the list goes to the second one.
  WriteBytes("printer.ini", "Laser               Testo               ");
  Form15& form = Open();
  ChooseMarsSquareSun(form);
  // Thirty blocks of three lines after the two opening lines make 92.
  for (int i = 0; i < 30; ++i) form.Command4.ClickByUser();
  form.Command1.ClickByUser();
  form.Command1.ClickByUser();
  const auto& printed = session->PrintedDocuments();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].device_name, "Testo");
  std::vector<std::string> texts;
  // Texts are gathered across the pages in order, so a line lost or repeated at a page break would
  // show in the comparison.
  for (const auto& page : printed[0].pages)
    for (const auto& p : page.primitives)
      if (p.kind == platform::PrimitiveKind::Text) texts.push_back(p.text);
  EXPECT_EQ(texts, Items(form.List1));
  EXPECT_GT(printed[0].pages.size(), 1u) << "92 lines take a second page";
  // No line may run below the printable height. This has to come before the printers are removed,
  // since it asks the current printer for that height.
  for (const auto& page : printed[0].pages)
    for (const auto& p : page.primitives) EXPECT_LE(p.y2_tw, platform::CurrentPrinter().AreaHeightTwips());

  session->SetPrinters({});
  session->ExpectMessage(std::string(platform::kNoPrinterMessage));
  form.Command1.ClickByUser();
  session->CheckAllAnswered();
}

TEST_F(Form15Test, FileSavesTheListUnderTheSubjectsNameAndSaysWhere) {
  Form15& form = Open();
  ChooseMarsSquareSun(form);
  form.Command4.ClickByUser();
  session->ExpectMessage("Elenco salvato nel file \"ROSSI MARIA.TXT\" della cartella \"" +
                         std::filesystem::current_path().string() + "\".");
  form.Command5.ClickByUser();
  std::string expected;
  for (const std::string& line : Items(form.List1)) expected += line + "\r\n";
  EXPECT_EQ(ReadBytes("ROSSI MARIA.TXT"), expected);
  // A further search makes the list differ from the saved file; otherwise the No answer could not
  // be told from a replacement with the same text.
  form.Command4.ClickByUser();
  session->ExpectMessage("Il file ROSSI MARIA.TXT esiste gi\xE0. Vuoi sostituirlo?", platform::MessageAnswer::No);
  form.Command5.ClickByUser();
  EXPECT_EQ(ReadBytes("ROSSI MARIA.TXT"), expected) << "kept when the operator says No";
  // Part of the message is enough to match it. The question comes first, then the confirmation.
  session->ExpectMessage("Vuoi sostituirlo?", platform::MessageAnswer::Yes);
  session->ExpectMessage("Elenco salvato");
  form.Command5.ClickByUser();
  EXPECT_GT(ReadBytes("ROSSI MARIA.TXT").size(), expected.size());
  session->CheckAllAnswered();
}

// Guards the fault of FILE naming "ROSSI MARIA.TXT" when the file it replaced, and that
// stays on the disk, is "Rossi Maria.txt" (a report the viewer saved under that name).
TEST_F(Form15Test, FileNamesTheFileAsItStandsOnTheDisk) {
  WriteBytes("Rossi Maria.txt", "rapporto");
  Form15& form = Open();
  ChooseMarsSquareSun(form);
  form.Command4.ClickByUser();
  session->ExpectMessage("Il file Rossi Maria.txt esiste gi\xE0. Vuoi sostituirlo?", platform::MessageAnswer::Yes);
  session->ExpectMessage("Elenco salvato nel file \"Rossi Maria.txt\" della cartella");
  form.Command5.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(ReadBytes("Rossi Maria.txt").substr(0, 13), "Conditio per ");
  // Where the file system tells capitals from small letters, a second file under this spelling
  // would mean the existing one had not been replaced.
  EXPECT_FALSE(std::filesystem::exists("ROSSI MARIA.TXT"));
}

TEST_F(Form15Test, AFailedSaveIsTold) {
  // A folder already holding the name makes the write fail, and it must still be there afterwards.
  std::filesystem::create_directory("ROSSI MARIA.TXT");
  Form15& form = Open();
  session->ExpectMessage("Impossibile salvare il file ROSSI MARIA.TXT");
  form.Command5.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_TRUE(std::filesystem::is_directory("ROSSI MARIA.TXT"));
}

// Guards the fault of the list replacing any file named after the subject: a subject
// named ISTRUZIO overwrote the instructions, and a name with a path wrote elsewhere.
TEST_F(Form15Test, FileNeverReplacesAFileOfTheProgram) {
  const struct {
    const char* name;
    // A protected name and a blank one both fall back to "conditio"; from the path only the
    // letters remain, so the file stays in the current folder.
    const char* saved_as;
  } cases[] = {{"ISTRUZIO", "conditio.TXT"}, {"../../etc/passwd", "etcpasswd.TXT"}, {"   ", "conditio.TXT"}};
  state.protectedFiles.Add("ISTRUZIO.TXT");
  WriteBytes("ISTRUZIO.TXT", "istruzioni");
  for (const auto& c : cases) {
    std::string record = testing::FixedChartRecord(32);
    SetField(record, chart_record::kName, c.name);
    testing::WriteJobFile({record});
    Form15& form = Open();
    // The first and the last case both save as conditio.TXT; without this the last would raise the
    // question about replacing it, which no answer is prepared for.
    platform::DeleteFile(c.saved_as);
    session->ExpectMessage(std::string("Elenco salvato nel file \"") + c.saved_as + "\"");
    form.Command5.ClickByUser();
    EXPECT_TRUE(platform::FileExists(c.saved_as)) << c.name;
    EXPECT_EQ(ReadBytes(c.saved_as).substr(0, 13), "Conditio per ") << c.name;
  }
  EXPECT_EQ(ReadBytes("ISTRUZIO.TXT"), "istruzioni");
}

}  // namespace
}  // namespace zephon
