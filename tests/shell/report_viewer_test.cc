/*
 * Drives the report viewer as an operator would, by clicks and keys on a headless session, and
 * checks what it lists, finds, saves and prints. Questions and answers are queued on the session
 * before the click that raises them, and CheckAllAnswered then shows that none was left over. Most
 * tests open the viewer through the fixture with lines of their own; those that go through
 * ShowReportFile work inside a modal handler, since the call returns only when the viewer closes.
 * Saved and printed results are read back from the test's folder and from the recorded documents.
 */
#include "shell/report_viewer.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/printer_choice.h"
#include "common/text_case.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using testing::ReadBytes;
using testing::WriteBytes;

const std::vector<std::string> kListing = {
    "**ORVANTIC**", "Soggetto: Rossi Mario                      ", "Sole       : 12 Ari",
    "**Nodo lunare: 3 Leo", "Il Sole in Ariete", "SOLE E LUNA"};

class Form9Test : public testing::TempFolderTest {
 protected:
  // A second call replaces the viewer, so a reference from an earlier call must not be used after
  // it.
  Form9& Open(const std::vector<std::string>& lines) {
    viewer = std::make_unique<Form9>(state);
    viewer->Load();
    for (const std::string& line : lines) viewer->AddReportLine(line);
    viewer->Show();
    return *viewer;
  }
  // Reads the latest document, so something must have been printed before. Page 0 is the title and
  // the body starts at 1; a page that does not exist throws.
  std::vector<std::string> PrintedTexts(std::size_t page) const {
    std::vector<std::string> texts;
    for (const auto& primitive : session->PrintedDocuments().back().pages.at(page).primitives) {
      if (primitive.kind == platform::PrimitiveKind::Text) texts.push_back(primitive.text);
    }
    return texts;
  }
  platform::HeadlessSession session;
  SystemState state;
  std::unique_ptr<Form9> viewer;
};

TEST_F(Form9Test, SearchShowsEveryHitUntilCancel) {
  Form9& form = Open(kListing);
  session->ExpectInput("Testo da ricercare:", "sole");
  // Retry goes on to the next hit and Cancel stops on the present one. The third line holding the
  // word, "SOLE E LUNA", is therefore never offered and the selection stays on index 4.
  session->ExpectMessage("Testo trovato: Sole       : 12 Ari", MessageAnswer::Retry);
  session->ExpectMessage("Testo trovato: Il Sole in Ariete", MessageAnswer::Cancel);
  form.Command4.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(form.List1.ListIndex(), 4);
  EXPECT_EQ(session->ShownMessages().back(), "Ricerca testo: Testo trovato: Il Sole in Ariete");
}

TEST_F(Form9Test, SearchPastTheLastHitSaysNothingMore) {
  Form9& form = Open(kListing);
  session->ExpectInput("Testo da ricercare:", "luna");
  session->ExpectMessage("Testo trovato: **Nodo lunare", MessageAnswer::Retry);
  // Retry on the last hit ends the search quietly; the "not found" message is kept for a search
  // without a single hit.
  session->ExpectMessage("Testo trovato: SOLE E LUNA", MessageAnswer::Retry);
  form.Command4.ClickByUser();
  session->CheckAllAnswered();
  for (const std::string& shown : session->ShownMessages()) {
    EXPECT_EQ(shown.find("Condizione non trovata"), std::string::npos) << shown;
  }
}

TEST_F(Form9Test, SearchWithoutHitOrAnswer) {
  Form9& form = Open(kListing);
  session->ExpectInput("Testo da ricercare:", "Saturno");
  session->ExpectMessage("Condizione non trovata");
  // An empty answer is treated like a text that is not there. The click uses up the first question
  // and its message, the key 't' the second pair.
  session->ExpectInput("Testo da ricercare:", "");
  session->ExpectMessage("Condizione non trovata");
  form.Command4.ClickByUser();
  form.PressKeyByUser('t');
  session->CheckAllAnswered();
}

// The operator is told which file was written, and in which folder.
TEST_F(Form9Test, FileSavesUnderTheSubjectsNameAndSaysWhere) {
  Form9& form = Open(kListing);
  session->ExpectMessage("Rapporto salvato nel file \"Rossi Mario.txt\" della cartella \"" +
                         std::filesystem::current_path().string() + "\".");
  form.Command5.ClickByUser();
  session->CheckAllAnswered();
  const std::string saved = ReadBytes("Rossi Mario.txt");
  // The saved file has the form feed line after the listing, which the list on screen does not
  // hold.
  EXPECT_NE(saved.find("**Nodo lunare: 3 Leo\r\n\f\r\nIl Sole"), std::string::npos);
  EXPECT_TRUE(form.IsLoaded());

  session->ExpectMessage("Il file Rossi Mario.txt esiste", MessageAnswer::No);
  // Other contents are put in the file first, so that a save going ahead in spite of the answer No
  // would show.
  WriteBytes("Rossi Mario.txt", "mio");
  form.Command5.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(ReadBytes("Rossi Mario.txt"), "mio");
}

// Fault guarded: a subject "Forl\xEC" gave a file name in single-byte characters,
// invalid on Linux. The name is UTF-8 on disk; the contents stay as the program's text.
TEST_F(Form9Test, FileNameOfASubjectWithAccentsIsUtf8OnDisk) {
  Form9& form = Open({"Soggetto: Forl\xEC"});
  session->ExpectMessage("Rapporto salvato nel file \"Forl\xEC.txt\"");
  form.Command5.ClickByUser();
  // The byte EC becomes the two bytes C3 AC in the name only; the contents and the message keep
  // the single byte.
  EXPECT_EQ(ReadBytes("Forl\xC3\xAC.txt"), "Soggetto: Forl\xEC\r\n");
  EXPECT_FALSE(std::filesystem::exists("Forl\xEC.txt"));
  // The check for an existing file has to use the converted name too, or the second save would
  // overwrite without asking.
  session->ExpectMessage("Il file Forl\xEC.txt esiste", MessageAnswer::No);
  form.Command5.ClickByUser();
  session->CheckAllAnswered();
}

// Guards the fault of a subject's name writing outside the program folder or over the
// instructions.
TEST_F(Form9Test, FileKeepsAHostileNameInsideTheFolder) {
  WriteBytes("ISTRUZIO.TXT", "istruzioni");
  // Dots and slashes at the front and between the parts are dropped: "../../tmp/x" leaves "tmpx".
  session->ExpectMessage("Rapporto salvato nel file \"tmpx.txt\"");
  Open({"Soggetto: ../../tmp/x"}).Command5.ClickByUser();
  EXPECT_EQ(ReadBytes("tmpx.txt"), "Soggetto: ../../tmp/x\r\n");
  // "ISTRUZIO.txt" would differ from the instructions only in capitals, so the fixed name is used
  // instead.
  session->ExpectMessage("Rapporto salvato nel file \"rapporto.txt\"");
  Open({"Soggetto: ISTRUZIO"}).Command5.ClickByUser();
  EXPECT_EQ(ReadBytes("ISTRUZIO.TXT"), "istruzioni");
  EXPECT_EQ(ReadBytes("rapporto.txt"), "Soggetto: ISTRUZIO\r\n");
}

// Hostile subject names: every report saved lands as one new plain file in the folder,
// its name below the file system's limit, never a shipped file's in any case.
TEST_F(Form9Test, FileNamesFromHostileSubjectsStayPlainAndInsideTheFolder) {
  WriteBytes("ISTRUZIO.TXT", "istruzioni");
  WriteBytes("NATALE.TXT", "testi");
  // The instructions' name is refused without being added here; other names have to be in this
  // list.
  state.protectedFiles.Add("NATALE.TXT");
  // Control characters go while the printable rest of an escape sequence stays, and 300 letters
  // are cut to 120 before the ending. Trailing dots and blanks are dropped before the name is
  // compared, so "Natale." becomes "Natale" and is refused like "natale".
  const struct {
    std::string subject;
    std::string saved;
  } names[] = {
      {"../../tmp/x", "tmpx.txt"},
      {"/etc/passwd", "etcpasswd.txt"},
      {"\x01\x1b[31mRosso\x7f\t", "[31mRosso.txt"},
      {std::string(300, 'a'), std::string(120, 'a') + ".txt"},
      {"CON", "CON.txt"},
      {"Mario. . .", "Mario.txt"},
      {"istruzio", "rapporto.txt"},
      {"natale", "rapporto.txt"},
      {"Natale.", "rapporto.txt"},
  };
  namespace fs = std::filesystem;
  for (const auto& name : names) {
    session->ExpectMessage("Rapporto salvato nel file \"" + name.saved + "\"");
    Open({"Soggetto: " + name.subject}).Command5.ClickByUser();
    std::vector<std::string> saved;
    // Listing the whole folder shows that exactly one file was added, whatever its name.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder()))
      if (entry.path().filename() != "ISTRUZIO.TXT" && entry.path().filename() != "NATALE.TXT")
        saved.push_back(entry.path().filename().string());
    EXPECT_EQ(saved, std::vector<std::string>{name.saved}) << name.subject;
    // Several cases end in "rapporto.txt", so a file left behind would raise the overwrite
    // question in the next one.
    for (const std::string& file : saved) fs::remove(folder() / file);
  }
  EXPECT_EQ(ReadBytes("ISTRUZIO.TXT"), "istruzioni");
  EXPECT_EQ(ReadBytes("NATALE.TXT"), "testi");
}

TEST_F(Form9Test, FileWithoutSubjectDoesNothingAndIsOffForTheInstructions) {
  Form9& form = Open({"istruzioni"});
  form.Command5.ClickByUser();
  // The subject is added after the button is switched off, so from here only the disabled button
  // can hold the save back. The key must respect that as the click does.
  form.Command5.SetEnabled(false);
  form.AddReportLine("Soggetto: Rossi");
  form.PressKeyByUser('f');
  EXPECT_FALSE(platform::FileExists("Rossi.txt"));
}

TEST_F(Form9Test, LettersPressTheirButtons) {
  Form9& form = Open(kListing);
  // With the focus on the list, the letter still has to reach the form and its button.
  form.List1.FocusByUser();
  form.PressKeyByUser('c');
  EXPECT_FALSE(form.IsLoaded());
  Form9& other = Open(kListing);
  // Capital letters work like small ones, and ending the program arrives here as an exception.
  EXPECT_THROW(other.PressKeyByUser('E'), platform::ProgramEnded);
}

TEST_F(Form9Test, ShowReportFileListsTheFile) {
  WriteBytes("LIST", "uno\r\ndue\r\n");
  std::vector<std::string> listed;
  bool can_save = true;
  // The handler copies what it needs while the viewer is open and then clicks Command2, which lets
  // ShowReportFile return.
  session->OnModal<Form9>("Form9", [&](Form9& shown) {
    listed = shown.List1.Items();
    can_save = shown.Command5.Enabled();
    shown.Command2.ClickByUser();
  });
  // The last argument switches the save button off, as the handler sees.
  ShowReportFile(state, "LIST", {}, false);
  EXPECT_EQ(listed, (std::vector<std::string>{"uno", "due"}));
  EXPECT_FALSE(can_save);
  // The report's channel is still open after the viewer has gone, so whoever uses channel 7 next
  // has to reckon with that.
  EXPECT_TRUE(state.files.IsOpen(7));
}

// Fault guarded: the viewer showed the bold mark "++" of agenda and instruction lines.
// It shows them bold without it, as the printout does; FILE saves the report as it is.
TEST_F(Form9Test, ALineMarkedBoldShowsBoldWithoutItsMark) {
  // The third line has the mark in its middle, where it is ordinary text and makes nothing bold.
  WriteBytes("LIST", "Soggetto: Rossi\r\n++Giorno importante\r\nsegue ++ nel testo\r\n");
  std::vector<std::string> shown_lines;
  std::vector<bool> bold;
  session->OnModal<Form9>("Form9", [&](Form9& shown) {
    shown_lines = shown.List1.Items();
    for (int i = 0; i < shown.List1.ListCount(); ++i) bold.push_back(shown.List1.ItemBold(i));
    session->ExpectMessage("Rapporto salvato nel file \"Rossi.txt\"");
    shown.Command5.ClickByUser();
    shown.Command1.ClickByUser();
    shown.Command2.ClickByUser();
  });
  ShowReportFile(state);
  EXPECT_EQ(shown_lines, (std::vector<std::string>{"Soggetto: Rossi", "  Giorno importante", "segue ++ nel testo"}));
  EXPECT_EQ(bold, (std::vector<bool>{false, true, false}));
  // Saving takes the lines as they were added, not the list's items, in which the mark has become
  // two blanks.
  EXPECT_EQ(ReadBytes("Rossi.txt"), "Soggetto: Rossi\r\n++Giorno importante\r\nsegue ++ nel testo\r\n");
  const std::vector<std::string> body = PrintedTexts(1);
  EXPECT_NE(std::find(body.begin(), body.end(), "  Giorno importante"), body.end());
}

TEST_F(Form9Test, PrintsATitlePageAndNumberedBodyPages) {
  // The fields take 3 + 32 + 30 + 1 characters and the date and time 20, which makes 86; blanks
  // fill the record up to 175. A wrong width would shift all the fields after it.
  WriteBytes("fileci", std::string("13 ") + PadOrCut("Rossi Mario", 32) + PadOrCut("Roma", 30) + "S" +
                           "8  3  1960 9  5  7  " + std::string(175 - 86, ' '));
  state.job.programCode = 13;
  state.job.currentRecord = 1;
  Form9& form = Open(kListing);
  form.PressKeyByUser('s');
  ASSERT_EQ(session->PrintedDocuments().size(), 1u);
  const auto& pages = session->PrintedDocuments()[0].pages;
  ASSERT_EQ(pages.size(), 3u);  // title, the listing's page, the text after it
  const std::vector<std::string> title = PrintedTexts(0);
  EXPECT_EQ(title[0], "Tema Natale");
  EXPECT_EQ(title[2], "Rossi Mario");
  EXPECT_EQ(title[4], "L' 8 / 3 / 1960");
  // Minutes and seconds are filled to two digits, the hour is not: 9, 5, 7 gives 9.05 07.
  EXPECT_EQ(title[5], "Alle ore 9.05 07\"");
  EXPECT_EQ(title.back(), "(ora corretta estiva)");
  // The title page has no number; counting starts with the first body page.
  EXPECT_EQ(PrintedTexts(1).back(), "- 1 -");
  const std::vector<std::string> last = PrintedTexts(2);
  EXPECT_EQ(last[1], "            Il Sole in Ariete");
  EXPECT_EQ(last.back(), "- 2 -");
  EXPECT_FALSE(state.files.IsOpen(8));
}

TEST_F(Form9Test, CoupleTitleStandsInTwentiethsOfThePageInsideTheFrame) {
  std::string record = std::string("7  ") + PadOrCut("Rossi Mario", 32) + PadOrCut("Roma", 30) + "S" +
                       "8  3  1960 9  5  7  ";
  // Padding to the full 175 characters makes the second copy start where record 2 is expected.
  record += std::string(175 - record.size(), ' ');
  WriteBytes("fileci", record + record);
  state.job.programCode = 7;
  state.job.currentRecord = 2;
  Open({"riga"}).Command1.ClickByUser();
  const auto& title = session->PrintedDocuments().at(0).pages.at(0).primitives;
  ASSERT_GE(title.size(), 6u);
  EXPECT_EQ(title[0].kind, platform::PrimitiveKind::Box);
  EXPECT_EQ(title[0].x1_tw, 300);
  EXPECT_EQ(title[1].x1_tw, 800);
  EXPECT_EQ(title[0].width_px, 4);
  EXPECT_EQ(title[5].kind, platform::PrimitiveKind::Line);
  std::vector<double> tops;
  for (const auto& primitive : title) {
    if (primitive.kind == platform::PrimitiveKind::Text) tops.push_back(primitive.y1_tw);
  }
  ASSERT_EQ(tops.size(), 13u);
  const double page_height = platform::CurrentPrinter().Height();
  for (std::size_t i = 0; i < tops.size(); ++i) {
    // Line i stands at (3 + i) twentieths of the page height, so the 13 lines run from 3/20 to
    // 15/20.
    EXPECT_NEAR(tops[i], page_height * (3 + i) / 20, 1e-6) << "title line " << i;
  }
  EXPECT_EQ(PrintedTexts(0)[7], "e per");
}

TEST_F(Form9Test, PrintsOnTheChosenTextPrinter) {
  session->SetPrinters({"HP LaserJet Ufficio", "PDF"});
  // The choice is only a part of the printer's name and in small letters, and still finds it.
  WritePrinterChoice(state.files, kTextPrinterRecord, "laserjet");
  Open({"riga"}).Command1.ClickByUser();
  // No printer's name holds this text, and the printout goes to the other device instead of
  // failing. The viewer stays open between the two clicks, so the choice must be read anew for
  // each printout.
  WritePrinterChoice(state.files, kTextPrinterRecord, "Canon");
  viewer->Command1.ClickByUser();
  ASSERT_EQ(session->PrintedDocuments().size(), 2u);
  EXPECT_EQ(session->PrintedDocuments()[0].device_name, "HP LaserJet Ufficio");
  EXPECT_EQ(session->PrintedDocuments()[1].device_name, "PDF");
}

// A printout written into a file names the file and its folder, once each time.
TEST_F(Form9Test, APrintoutIntoAFileNamesIt) {
  // With the ordinary printers taken away, the one that writes into a file is left to be chosen.
  session->SetPrinters({});
  session->AddFilePrinter("Stampa su PDF", "stampe");
  const std::string folder_text = (std::filesystem::current_path() / "stampe").string();
  session->ExpectMessage("La stampa \xE8 nel file \"stampa-1.pdf\" della cartella \"" + folder_text + "\".");
  // The second printout gets the next number and leaves the first file alone.
  session->ExpectMessage("La stampa \xE8 nel file \"stampa-2.pdf\" della cartella \"" + folder_text + "\".");
  Form9& form = Open({"riga"});
  form.Command1.ClickByUser();
  form.Command1.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(session->ShownMessages().size(), 2u);
}

// Guards the faults of printing without any printer and without a job record.
TEST_F(Form9Test, PrintingWithoutPrinterOrRecordStaysCalm) {
  state.job.programCode = 35;
  // Record 0 means there is no job record to read, so no file is prepared; the title page is still
  // printed, with one empty text.
  state.job.currentRecord = 0;
  Form9& form = Open({"istruzioni"});
  form.Command1.ClickByUser();
  EXPECT_EQ(PrintedTexts(0), (std::vector<std::string>{""}));

  session->SetPrinters({});
  session->ExpectMessage(std::string(platform::kNoPrinterMessage));
  form.Command1.ClickByUser();
  session->CheckAllAnswered();
  // The count is still that of the first click: without a printer, no document is begun.
  EXPECT_EQ(session->PrintedDocuments().size(), 1u);
}

// A printer that fails as soon as a document starts (switched off, out of paper).
class FailingPrinter : public platform::PrinterDevice {
 public:
  std::string DeviceName() const override { return "Laser spenta"; }
  platform::PageGeometry Geometry(platform::Orientation) const override { return {}; }
  double TwipsPerPixel() const override { return 15; }
  platform::TextExtent MeasureText(const platform::Font& font, std::string_view text) const override {
    return platform::HeadlessTextExtent(font, text);
  }
  std::unique_ptr<platform::PrintJob> StartDocument(platform::Orientation) override {
    // The text thrown here is expected again at the end of the viewer's error message.
    throw std::runtime_error("stampante non pronta");
  }
};

// Only the printer list differs; windows and messages work as in any headless run.
class FailingPrinterBackend : public platform::HeadlessBackend {
 public:
  std::vector<std::shared_ptr<platform::PrinterDevice>> Printers() override {
    return {std::make_shared<FailingPrinter>()};
  }
};

// Guards the fault of a printer error ending the program.
TEST_F(Form9Test, APrinterErrorIsReported) {
  // This backend takes the place of the fixture's session, so the message is expected on it and
  // not on `session`.
  auto backend = std::make_shared<FailingPrinterBackend>();
  auto previous = platform::InstallBackend(backend);
  backend->ExpectMessage("Errore durante la stampa: stampante non pronta");
  // A local form is used instead of the fixture's viewer, so that it can be unloaded while this
  // backend is still installed.
  Form9 form(state);
  form.Load();
  form.AddReportLine("riga");
  form.Show();
  form.Command1.ClickByUser();
  backend->CheckAllAnswered();
  form.Unload();
  platform::InstallBackend(previous);
}

}  // namespace
}  // namespace zephon
