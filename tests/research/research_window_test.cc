// The research window headless, opened from the menu as the operator opens it, with the
// shell's count dialog, input window and progress window, over real charts and a real
// research database.
#include "research/research_window.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "input/input_window.h"
#include "platform/encoding.h"
#include "platform/headless.h"
#include "research/raw_import.h"
#include "research/research_file_picker.h"
#include "shell/default_services.h"
#include "shell/menu_window.h"
#include "shell/chart_count_dialog.h"
#include "database_fixture.h"
#include "input_window_fixture.h"
#include "temp_folder.h"

namespace zephon {
namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;
using testing::QueryRows;

// A fixed-column line: category at 6, date and time from 12, 48N50 and 02E20.
std::string RawLine(char category, const std::string& date) {
  return "00001" + std::string(1, category) + "     " + date + "120000  48N5002E20";
}

class ResearchWindowTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    session->SetScreenSize(12000, 9000);
    LinkFiles(ZEPHON_SOURCE_DATA_DIR, {"dati.sys", "1800.dat", "LEGALI.ITA", "LEGALI.FRA"});
    testing::MakeResearchDatabase("ASTRO.db");
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
  }
  void TearDown() override {
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }

  // Opens the research window from the menu; `operate` is the operator's part in it,
  // after which "&MENU" closes it.
  void InResearchWindow(std::function<void(Form20&)> operate) {
    session->OnModal<Form20>("Form20", [operate](Form20& window) {
      operate(window);
      window.Command2[0].ClickByUser();
    });
    menu.Show();
    menu.Command1[22].ClickByUser();
    session->CheckAllAnswered();
  }
  void Run(Form20& window, int source, const std::string& path) {
    window.Option1[source].ClickByUser();
    window.Text1.SetText(path);
    window.Command2[1].ClickByUser();
  }
  std::vector<std::vector<std::string>> Rows(const std::string& columns) {
    return QueryRows("ASTRO.db", "SELECT " + columns + " FROM ASTRO ORDER BY rowid");
  }
  // What the end of a run says when `stored` of `run` subjects went into the database.
  std::string Stored(int stored, int run) {
    return "Soggetti registrati: " + std::to_string(stored) + " su " + std::to_string(run) +
           ", nella tabella ASTRO del file \"ASTRO.db\" nella cartella \"" + fs::current_path().string() + "\".";
  }

  platform::HeadlessSession session;
  SystemState state;
  ShellContext shell{state, MakeDefaultServices(state), {}};
  form2 menu{shell};
};

// A long run goes through the progress window, one batch of subjects between repaints,
// and the report channel is back on "LIST" when the window closes.
TEST_F(ResearchWindowTest, AKeyboardRunGoesThroughTheProgressWindowAndLeavesListOpen) {
  session->OnModal<Form8>("Form8", [](Form8& dialog) {
    EXPECT_EQ(dialog.Label2.Caption(), "Ricerca");
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(dialog.Text1[row].Visible()) << "all three questions";
    dialog.Text1[0].TypeByUser("2");
    dialog.Text1[2].TypeByUser("1");
    dialog.Command1.ClickByUser();
  });
  session->OnModal<Form4>("Form4", [](Form4& w) {
    for (int chart = 1; w.IsLoaded() && chart <= 3; ++chart) {
      testing::TypedSubject subject;
      subject.name = "Soggetto " + std::to_string(chart);
      subject.day = "15";
      subject.month = "1";
      subject.year = "1960";
      testing::TypeBirthData(w, subject);
      if (w.Text5.Visible()) {
        w.Text5.SetText("Milano");
        w.Text8[0].SetText("1");
        w.Text8[1].SetText("6");
        w.Text8[2].SetText("2010");
        w.Text15.SetText("-1");
        w.Text16.SetText("-0.37");
        w.Text17.SetText("45.28");
      }
      w.command7.ClickByUser();
    }
  });
  InResearchWindow([this](Form20& window) {
    window.Option1[2].ClickByUser();
    session->ExpectMessage(Stored(3, 3));
    window.Command2[1].ClickByUser();
    EXPECT_TRUE(window.IsLoaded()) << "the window stays open after the run";
  });
  const auto rows = Rows("SOGGETTO, ID_RIFERIMENTO, INDICATIVO");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Soggetto 1", "0", "NULL"}));
  EXPECT_EQ(rows[2][2], "RL 01/06/2010 per Milano");
  const std::vector<std::string>& modal = session->ModalLog();
  EXPECT_NE(std::find(modal.begin(), modal.end(), "form19"), modal.end()) << "the run in the progress window";
  ASSERT_TRUE(state.files.IsOpen(kReportChannel));
  EXPECT_EQ(state.files.FileNameOf(kReportChannel), "LIST") << "\"LIST\" is back on the report channel";
}

TEST_F(ResearchWindowTest, ARawFileOfTwoFamiliesStoresGroupsOneAndTwo) {
  std::string lines = "FAMIGLIE\r\n";
  for (char category : {'M', 'F', 'S', 'D', 'M', 'F'}) lines += RawLine(category, "01011950") + "\r\n";
  testing::WriteBytes("famiglie.raw", lines);
  session->ExpectMessage(Stored(6, 6));
  InResearchWindow([this](Form20& window) { Run(window, kRawSource, (folder() / "famiglie.raw").string()); });
  std::string groups;
  for (const auto& row : Rows("ID_RIFERIMENTO")) groups += row[0];
  EXPECT_EQ(groups, "111122");
}

// The window shows the table the run fills, and the run ends saying how many subjects
// went there; those it could not store are listed after.
TEST_F(ResearchWindowTest, TheWindowShowsTheTableAndTheRunSaysWhatItStored) {
  testing::WriteBytes("famiglie.raw", RawLine('M', "01011950") + "\r\n" + RawLine('F', "01131950") + "\r\n");
  InResearchWindow([this](Form20& window) {
    EXPECT_EQ(window.Label6.Caption(),
              "ASTRO del file \"ASTRO.db\" nella cartella \"" + fs::current_path().string() + "\"");
    session->ExpectMessage(Stored(1, 2) + "\n\nSoggetti non registrati nel database: 1 su 2.\ntema n. 2 (DONNA)");
    Run(window, kRawSource, "famiglie.raw");
  });
  EXPECT_EQ(Rows("SOGGETTO"), std::vector<std::vector<std::string>>{{"UOMO"}});
}

TEST_F(ResearchWindowTest, ACountDialogLeftWithMenuRunsNothing) {
  session->OnModal<Form8>("Form8", [](Form8& dialog) { dialog.Command3.ClickByUser(); });
  InResearchWindow([](Form20& window) {
    window.Option1[kKeyboardSource].ClickByUser();
    window.Command2[1].ClickByUser();
  });
  EXPECT_EQ(session->ModalLog(), (std::vector<std::string>{"Form20", "Form8"}));
  EXPECT_TRUE(Rows("SOGGETTO").empty());
}

// Guards the fault of a run that did nothing saying nothing: a file the chosen option
// does not read, no file, a damaged file and one without a subject are each told why.
TEST_F(ResearchWindowTest, NothingRunsWhenNoSourceFitsAndTheOperatorIsToldWhy) {
  testing::WriteBytes("famiglie.raw", RawLine('M', "01011950") + "\r\n");
  testing::WriteBytes("nati.dbf", "x");
  testing::WriteBytes("rotto.dbf", std::string(20, '\x03'));
  testing::WriteBytes("elenco.raw", "intestazione\r\nnessun soggetto\r\n");
  const std::string raw = (folder() / "famiglie.raw").string();
  InResearchWindow([&](Form20& window) {
    session->ExpectMessage("Il file " + raw +
                           " non \xe8 stato letto: \"IMPORTA DA FILE DORODIZ\" legge i file .DBF (dBASE III+). Per "
                           "questo file scegliere \"IMPORTA DA FILE VIDARAZAVA\".");
    Run(window, kDbfSource, raw);
    EXPECT_FALSE(fs::exists("fileci")) << "a DORODIZ run with a \".raw\" path imports nothing";
    session->ExpectMessage("Il file nati.dbf non \xe8 stato letto: \"IMPORTA DA FILE VIDARAZAVA\" legge i file .RAW "
                           "(a colonne fisse). Per questo file scegliere \"IMPORTA DA FILE DORODIZ\".");
    Run(window, kRawSource, "nati.dbf");
    session->ExpectMessage("Scrivere nel campo \"FILE DA LEGGERE\" il file da importare");
    Run(window, kRawSource, "");
    session->ExpectMessage("Il file rotto.dbf \xe8 pi\xf9 corto della sua intestazione");
    Run(window, kDbfSource, "  rotto.dbf ");
    session->ExpectMessage("Il file elenco.raw" + std::string(kNoSubjectLines));
    Run(window, kRawSource, "elenco.raw");
  });
  EXPECT_TRUE(Rows("SOGGETTO").empty());
}

// Fault guarded: a research file typed as ".../città/nati.raw" (a real "à", the folder
// UTF-8 on disk) was "non esiste", and "Sfoglia" showed the folder as "cittÃ" and put
// that in the box. A Greek name is listed but not taken, typed or picked, saying why.
TEST_F(ResearchWindowTest, PathsWithAccentsAreTypedPickedAndOpened) {
  const std::string greek = "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1";  // Athens
  fs::create_directories(folder() / "citt\xC3\xA0");
  testing::WriteBytes(folder() / "citt\xC3\xA0" / "nati.raw", RawLine('M', "01011950") + "\r\n");
  testing::WriteBytes(folder() / "citt\xC3\xA0" / (greek + ".raw"), RawLine('F', "01011950") + "\r\n");
  const std::string city = fs::current_path().string() + "/citt\xE0";
  InResearchWindow([&](Form20& window) {
    session->ExpectMessage(Stored(1, 1));
    Run(window, kRawSource, city + "/nati.raw");

    session->OnModal<form21>("form21", [&](form21& picker) {
      EXPECT_EQ(picker.Dir1.Path(), city);
      EXPECT_EQ(picker.File1.Items(), (std::vector<std::string>{"?????.raw", "nati.raw"}));
      picker.File1.SelectByUser(0);
      session->ExpectMessage("Il file \"?????.raw\" non si pu\xf2 aprire: il suo nome ha caratteri che il programma "
                             "non sa scrivere.");
      picker.Command2.ClickByUser();
      EXPECT_TRUE(picker.IsLoaded()) << "the picker stays open";
      picker.File1.SelectByUser(1);
      picker.Command2.ClickByUser();
    });
    window.Command1.ClickByUser();
    EXPECT_EQ(window.Text1.Text(), city + "/nati.raw");

    const std::string typed = fs::current_path().string() + "/" + greek + "/nati.raw";
    const platform::Windows1252Text converted = platform::ConvertToWindows1252(typed);
    window.Text1.EditedByUser(converted.text, 0, converted);
    session->ExpectMessage("Il file " + converted.text + " non si pu\xf2 aprire: il suo nome ha caratteri che il "
                           "programma non sa scrivere.");
    window.Command2[1].ClickByUser();
    EXPECT_EQ(session->ShownRequests().back().named_characters, "\xCE\x91 \xCE\xB8 \xCE\xAE \xCE\xBD \xCE\xB1");
  });
  EXPECT_EQ(Rows("SOGGETTO"), std::vector<std::vector<std::string>>{{"UOMO"}});
}

TEST_F(ResearchWindowTest, OptionsPickerAndButtons) {
  testing::WriteBytes("nati.dbf", "x");
  testing::WriteBytes("famiglie.raw", "x");
  fs::create_directory("raccolte");
  testing::WriteBytes("raccolte/padri.raw", "x");
  testing::WriteBytes("raccolte/madri.raw", "x");
  const std::string here = fs::current_path().string() + "/";
  session->OnModal<form21>("form21", [&here](form21& picker) {
    EXPECT_EQ(picker.File1.Items(), std::vector<std::string>{"famiglie.raw"});
    picker.Command2.ClickByUser();
    EXPECT_EQ(picker.Label1.Caption(), here) << "no file chosen: the folder";
    EXPECT_TRUE(picker.IsLoaded()) << "refused without a word";
    picker.File1.SelectByUser(0);
    picker.Command2.ClickByUser();
  });
  InResearchWindow([this, &here](Form20& window) {
    EXPECT_TRUE(window.Option1[kDbfSource].Value());
    window.Option1[kKeyboardSource].ClickByUser();
    EXPECT_FALSE(window.Text1.Enabled() || window.Command1.Enabled());
    window.Option1[kRawSource].ClickByUser();
    EXPECT_TRUE(window.Text1.Enabled() && window.Command1.Enabled());
    window.Command1.ClickByUser();
    EXPECT_EQ(window.Text1.Text(), here + "famiglie.raw");
    // A file already named: the picker opens on its folder, with it chosen.
    session->OnModal<form21>("form21", [&here](form21& picker) {
      EXPECT_EQ(picker.Dir1.Path(), here + "raccolte");
      EXPECT_EQ(picker.File1.FileName(), "padri.raw");
      EXPECT_EQ(picker.Label1.Caption(), here + "raccolte/padri.raw");
      picker.Command1.ClickByUser();
    });
    window.Text1.SetText("raccolte/padri.raw");
    window.Command1.ClickByUser();

    state.research.familyGroup = 4;
    session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Cancel);
    window.Command2[2].ClickByUser();
    EXPECT_EQ(state.research.familyGroup, 0) << "\"&ESCI\" resets the family group";
    state.research.familyGroup = 4;
  });
  EXPECT_EQ(state.research.familyGroup, 0) << "\"&MENU\" too";
}

}  // namespace
}  // namespace zephon
