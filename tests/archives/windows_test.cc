// The archive windows driven headlessly, as the operator uses them.
#include <gtest/gtest.h>

#include "archives/city_record.h"
#include "archives/import_window.h"
#include "archives/new_place_window.h"
#include "archives/old_archive_import.h"
#include "archives/place_list_window.h"
#include "archives/subject_list_window.h"
#include "common/file_channels.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "temp_folder.h"
#include "window_fit.h"

namespace zephon {
namespace {

using platform::HeadlessSession;
using platform::MessageAnswer;
using testing::ReadBytes;
using testing::WriteBytes;

// Each test gets a new session and a new state inside the folder the base fixture provides. The
// windows are locals of the test bodies, so they are destroyed before the state and the session
// they work with.
class WindowsTest : public testing::TempFolderTest {
 protected:
  HeadlessSession session;
  SystemState state;
};

// Follows a deletion from the row to the file: the key L takes the row out of the list only, and
// the archive is rewritten when the window is left with the key E.
TEST_F(WindowsTest, PlaceListDeletesTheSecondOfThreePlaces) {
  const std::string roma = EncodeCityRecord({"Roma", -1.004, -0.4936, 41.554});
  const std::string milano = EncodeCityRecord({"Milano", -1, -0.37, 45.28});
  const std::string bari = EncodeCityRecord({"Bari", -1, -1.07, 41.07});
  WriteBytes("daticitt.crt", roma + milano + bari);
  std::vector<int> percents;
  // The runner drives the filling in place of a progress window: it calls the step until it
  // returns no percentage. With three records the truncated shares are 100/3 = 33, 200/3 = 66 and
  // 100.
  Form6 form(state, [&](const ListFillStep& step) {
    while (auto percent = step()) percents.push_back(*percent);
  });
  form.Show();
  EXPECT_EQ(percents, (std::vector<int>{33, 66, 100}));
  ASSERT_EQ(form.List1.ListCount(), 3);
  EXPECT_EQ(form.Caption(), "LEGGECIT");

  // The answers are queued before the key press, because the input box and the message are
  // answered while the key is being handled. Typing "roma" finds "Roma", so the search ignores
  // case.
  session->ExpectInput("Localit\xE0 da ricercare:", "roma");
  session->ExpectMessage("Localit\xE0 trovata: Roma", MessageAnswer::Retry);
  form.PressKeyByUser('r');
  session->CheckAllAnswered();

  // Rows count from 0, so row 1 is Milano, and the record missing from the file afterwards must be
  // the middle one.
  form.List1.SelectByUser(1);
  form.PressKeyByUser('L');
  EXPECT_EQ(form.List1.ListCount(), 2);
  EXPECT_EQ(ReadBytes("daticitt.crt"), roma + milano + bari);  // untouched until "&ESCI"
  form.PressKeyByUser('e');
  EXPECT_EQ(ReadBytes("daticitt.crt"), roma + bari);
  EXPECT_FALSE(form.IsLoaded());
}

// Fault guarded: a place list cut short (its progress window closed under it) was written
// back after a deletion, and the archive lost every place the list had not reached.
TEST_F(WindowsTest, AListNotReadWholeIsNeverWrittenBack) {
  const std::string places = EncodeCityRecord({"Roma", -1, -0.4956, 41.54}) +
                             EncodeCityRecord({"Milano", -1, -0.3644, 45.28}) +
                             EncodeCityRecord({"Bari", -1, -1.07, 41.07});
  const std::string subjects = std::string(106, 'a') + "\r\n" + std::string(106, 'b') + "\r\n";
  WriteBytes("daticitt.crt", places);
  WriteBytes("DATINASCITA", subjects);
  // Runs a single step and stops, which leaves one row in each list while the place archive has
  // three records and the subject archive two lines.
  const ListFillRunner first_step_only = [](const ListFillStep& step) { step(); };
  Form6 place_list(state, first_step_only);
  Form5 subject_list(state, first_step_only);
  // Both windows are driven through their common base, so the rule is checked for places and
  // subjects with the same steps: delete the one row shown, then leave.
  for (ArchiveListForm* form : std::initializer_list<ArchiveListForm*>{&place_list, &subject_list}) {
    form->Show();
    ASSERT_EQ(form->List1.ListCount(), 1);
    form->List1.SelectByUser(0);
    form->PressKeyByUser('L');
    // The message is expected on leaving, after the deletion has already been accepted in the
    // list. The window still closes, and both files must then equal their first contents byte for
    // byte.
    session->ExpectMessage(
        "L'archivio non \xE8 stato letto per intero: le eliminazioni non vengono salvate e "
        "l'archivio resta com'era.");
    form->PressKeyByUser('e');
    session->CheckAllAnswered();
    EXPECT_FALSE(form->IsLoaded());
  }
  EXPECT_EQ(ReadBytes("daticitt.crt"), places);
  EXPECT_EQ(ReadBytes("DATINASCITA"), subjects);
}

// Fault guarded: a place record the list could not read (the archive cut short under
// the filling) repeated the row before it, so every later row stood against another
// place's record and a deletion removed the wrong place. A record not read adds no row.
TEST_F(WindowsTest, ARecordTheListCannotReadAddsNoRow) {
  WriteBytes("daticitt.crt", EncodeCityRecord({"Roma", -1, -0.4956, 41.54}) +
                                 EncodeCityRecord({"Milano", -1, -0.3644, 45.28}) +
                                 EncodeCityRecord({"Bari", -1, -1.07, 41.07}));
  Form6 form(state, [this](const ListFillStep& step) {
    // The first step runs while the channel still reads the real archive, so Roma is listed before
    // the file under the channel is exchanged.
    step();
    // The archive's channel now holds a file of one record: records 2 and 3 cannot be read.
    WriteBytes("corto.crt", EncodeCityRecord({"Aosta", -1, -0.2912, 45.44}));
    // Reopening the same channel leaves the list expecting three records while the file ends after
    // one, so the reads of records 2 and 3 lie past its end.
    state.files.Open(kPlaceArchiveChannel, "corto.crt", platform::OpenMode::Random, kCityRecordLength);
    while (step()) {
    }
  });
  form.Show();
  // One row must remain, and it must be Roma: a repeated row would raise the count, and a row
  // starting with Aosta would mean that record 1 had been read again from the short file.
  ASSERT_EQ(form.List1.ListCount(), 1);
  EXPECT_TRUE(form.List1.Items()[0].starts_with("Roma"));
}

// Fault guarded: the place and subject lists ran past the right edge of their windows.
TEST_F(WindowsTest, TheArchiveListsFitInsideTheirWindows) {
  WriteBytes("daticitt.crt", EncodeCityRecord({"Roma", -1, -0.5, 41.55}));
  WriteBytes("DATINASCITA", std::string(106, 'a') + "\r\n");
  for (const auto& [width, height] : {std::pair{12000.0, 9000.0}, std::pair{28800.0, 16200.0}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    // The size is set before the windows are built, and both windows are local to the loop body,
    // so each screen size is tried on new ones.
    session->SetScreenSize(width, height);
    Form6 places(state);
    places.Show();
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // entries found outside the window.
    EXPECT_EQ(testing::ControlsOutsideWindow(places), std::vector<std::string>{});
    Form5 subjects(state);
    subjects.Show();
    EXPECT_EQ(testing::ControlsOutsideWindow(subjects), std::vector<std::string>{});
  }
}

TEST_F(WindowsTest, LeavingThePlaceListWithoutADeletionLeavesTheArchiveAlone) {
  // The two stray bytes show whether the file was rewritten: one record of 54 bytes plus "xy" is
  // 56, while a rewrite made of whole records alone would leave 54.
  WriteBytes("daticitt.crt", EncodeCityRecord({"Roma", -1, -0.5, 41.55}) + "xy");
  Form6 form(state);
  form.Show();
  form.Command2.ClickByUser();
  EXPECT_EQ(ReadBytes("daticitt.crt").size(), 56u);
}

// The rows first carry two leading blanks and lose them when the list is filled again after the
// import window closes. A deletion must work on the refilled rows too, and the line written back
// has no blanks in front.
TEST_F(WindowsTest, SubjectListAfterAnImportWindowClosedWithoutImporting) {
  const std::string a(106, 'a'), b(106, 'b');
  WriteBytes("DATINASCITA", a + "\r\n" + b + "\r\n");
  Form5 form(state);
  form.Show();
  EXPECT_EQ(form.List1.List(0), "  " + a);
  // The handler is registered before the click on Command4, because the modal window runs inside
  // that click. It presses Command1, which closes the import window without importing.
  session->OnModal<form16>("form16", [](form16& window) { window.Command1.ClickByUser(); });
  form.Command4.ClickByUser();
  EXPECT_EQ(form.List1.List(0), a);
  form.List1.SelectByUser(0);
  form.Command3.ClickByUser();
  form.Command2.ClickByUser();
  EXPECT_EQ(ReadBytes("DATINASCITA"), b + "\r\n");
}

// Without a selected file the import button only shows a message, the label keeps the bare folder
// and the window stays open. With one selected, the label shows the full path, the import runs and
// the window closes.
TEST_F(WindowsTest, ImportWindowWantsAChosenOldArchive) {
  WriteBytes("DATINASC", std::string(104, 'x') + "\r\n");
  form16 window(state);
  window.Show();
  EXPECT_TRUE(testing::ControlsOutsideWindow(window).empty()) << "the file list and the buttons show whole";
  session->ExpectMessage("Bisogna selezionare un file per continuare");
  window.Command2.ClickByUser();
  session->CheckAllAnswered();
  const std::string folder = std::filesystem::current_path().string() + "/";
  EXPECT_EQ(window.Label1.Caption(), folder);
  EXPECT_TRUE(window.IsLoaded());

  ASSERT_EQ(window.File1.ListCount(), 1);
  window.File1.SelectByUser(0);
  EXPECT_EQ(window.Label1.Caption(), folder + "DATINASC");
  // One line gives the singular wording. There is no DATINASCITA in the folder yet, so no question
  // about keeping a copy is expected before this message.
  session->ExpectMessage("Importato 1 soggetto nell'archivio DATINASCITA.");
  window.Command2.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(ReadBytes("DATINASCITA"), ConvertOldSubjectLine(std::string(104, 'x')) + "\r\n");
}

// Fault guarded: the question promised a copy of the archive, and none was left after
// the import. It stays in DATINASCITA.BAK and the closing message names it; the folder
// list reaches the parent folders and the home folder, where an old archive may lie.
TEST_F(WindowsTest, ImportKeepsACopyAndFindsAnOldArchiveInAnotherFolder) {
  namespace fs = std::filesystem;
  // The old archive lies in casa/vecchi and the current one in programma, so the window has to go
  // from the program's folder through the home folder to reach the file.
  fs::create_directories("casa/vecchi");
  fs::create_directory("programma");
  WriteBytes("casa/vecchi/DATINASC", std::string(104, 'y') + "\r\n" + std::string(104, 'z') + "\r\n");
  WriteBytes("programma/DATINASCITA", "precious\r\n");
  const std::string home = (fs::current_path() / "casa").string();
  // HOME is changed before the window is built, since entry 0 of its folder list must lead to this
  // test's "casa" and not to the real home folder.
  ASSERT_EQ(setenv("HOME", home.c_str(), 1), 0);
  fs::current_path("programma");
  form16 window(state);
  window.Show();
  EXPECT_EQ(window.Dir1.ItemCaption(0), "~ (cartella personale)");
  EXPECT_EQ(window.Dir1.ItemCaption(1), ".. (cartella superiore)");
  window.Dir1.SelectByUser(0);
  window.Dir1.DoubleClickByUser();
  EXPECT_EQ(window.File1.Path(), home);
  window.Dir1.SelectByUser(1);  // after the parent: "vecchi"
  EXPECT_EQ(window.Dir1.ItemCaption(1), "vecchi");
  window.Dir1.DoubleClickByUser();
  ASSERT_EQ(window.File1.ListCount(), 1);
  window.File1.SelectByUser(0);
  session->ExpectMessage("Una copia dell'archivio attuale resta in DATINASCITA.BAK", MessageAnswer::Yes);
  // The order of the two expectations is the order on screen: the question comes before the
  // import, the closing message after it. Two imported lines give the plural wording.
  session->ExpectMessage(
      "Importati 2 soggetti nell'archivio DATINASCITA. L'archivio precedente \xE8 conservato in DATINASCITA.BAK.");
  window.Command2.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(ReadBytes("DATINASCITA.BAK"), "precious\r\n");
  fs::current_path("..");
}

// Builds a job record of 110 + 65 = 175 characters. The name part fills 14 + 21 = 35 characters,
// so the place starts at offset 35 and takes 30, and the date, hour, zone and coordinates run from
// 65 to 109. The second part starts at offset 110 and is blank unless given.
std::string JobRecord(std::string_view second_part = {}) {
  return PadOrCut(std::string("4  Mario Rossi") + std::string(21, ' ') + PadOrCut("Milano", 30) +
                      "  5  6  1975 10 30 0  -1.00   -0.37   45.28   ",
                  110) +
         PadOrCut(second_part, 65);
}

// Puts one job record in "fileci" and makes it the current one. The value -1 in redraw means that
// the window has not reported yet, since the tests see it set to 1 by command7 and to 0 by
// Command1.
class Form10Test : public WindowsTest {
 protected:
  // The base setup runs first, so that "fileci" is written after the temporary folder has been
  // prepared.
  void SetUp() override {
    WindowsTest::SetUp();
    WriteBytes("fileci", JobRecord());
    state.job.programCode = 4;
    state.job.currentRecord = 1;
  }
  int redraw = -1;
};

TEST_F(Form10Test, OwnPlaceModeMovesTheChartAndAsksForARedraw) {
  Form10 form(state, 1, redraw);
  form.Show();
  EXPECT_EQ(form.Label1.Caption(), "PLANISFERO");
  EXPECT_FALSE(form.HScroll1.Visible() || form.Text8[2].Visible() || form.Label9.Visible());
  EXPECT_EQ(form.Text5.Text() + " " + form.Text15.Text() + " " + form.Text16.Text(), "Milano -1 -0.37");
  EXPECT_TRUE(form.Command6.Enabled());
  EXPECT_EQ(form.ActiveControl(), &form.Text5);

  // The text is checked after each key. "4" and "41" pass, while "41N" and "41N5" both contain the
  // N of a latitude, hence two messages for one typed value. The box keeps what was typed.
  form.Text16.SetText("");
  session->ExpectMessage("latitudine nella casellina delle Longitudini");
  session->ExpectMessage("latitudine nella casellina delle Longitudini");
  form.Text16.TypeByUser("41N5");
  session->CheckAllAnswered();
  EXPECT_EQ(form.Text16.Text(), "41N5");

  form.Text5.SetText("Roma");
  form.Text16.SetText("");
  // 12 degrees 30 east is 12.5 x 4 = 50 minutes of time, written as hours.minutes with east
  // negative: -.5. A finished conversion also moves the focus on, from longitude to latitude and
  // from there to command7.
  form.Text16.TypeByUser("12E30");
  EXPECT_EQ(form.Text16.Text(), "-.5");
  EXPECT_TRUE(form.Text17.HasFocus());
  form.Text17.SetText("");
  form.Text17.TypeByUser("41N55");
  EXPECT_EQ(form.Text17.Text(), "41.55");
  EXPECT_TRUE(form.command7.HasFocus());

  form.command7.ClickByUser();
  EXPECT_EQ(redraw, 1);
  // The job had 10 30 in zone -1 and is written as 9 30 with zone 00.00. The birth moment
  // therefore stays the same while the place moves to Roma.
  EXPECT_EQ(ReadBytes("fileci").substr(35, 75),
            PadOrCut("Roma", 30) + "   5  6 1975  9 300    00.00 -.5     41.55   ");
}

TEST_F(Form10Test, LongitudesConvertWhileTyped) {
  struct Row {
    std::string typed, shown;
    bool focus_to_latitude;
  };
  // One degree is 4 minutes of time and one minute of arc 4 seconds, shown as hours.minutes and
  // seconds without trailing zeros. So 9.11G is 36 min 44 s, " .3644". Digits after the point are
  // minutes of arc: 2.2G means 2 degrees 20, 9 min 20 s, and 12.75G means 48 + 5 = 53 min. "12W5"
  // stays as typed, for one digit after the letter is not enough.
  const std::vector<Row> rows = {
      {"12W30", " .5", true},    {"12w30", " .5", true},   {"12,30g", " .5", true}, {"12E30", "-.5", true},
      {"9.11G", " .3644", true}, {"12G", " .48", true},    {"2.2G", " .092", true}, {"150G", " 10", true},
      {"12W05", " .482", true},  {"12.75G", " .53", true}, {"12WE3", "-.48", true}, {"12W5", "12W5", false},
      {"-0,50", "-0,50", false},
  };
  Form10 form(state, 1, redraw);
  form.Show();
  for (const Row& row : rows) {
    // Moving the focus back to Text5 keeps a conversion in the row before from leaving Text17
    // focused and deciding this row's focus check.
    form.Text5.FocusByUser();
    form.Text16.SetText("");
    form.Text16.TypeByUser(row.typed);
    EXPECT_EQ(form.Text16.Text(), row.shown) << "typed " << row.typed;
    EXPECT_EQ(form.Text17.HasFocus(), row.focus_to_latitude) << "typed " << row.typed;
  }
}

// Command6 is off right after storing, comes back when a box changes, and goes off again when the
// zone box is emptied. The stored file holds one record of 54 bytes.
TEST_F(Form10Test, StoringThePlaceDisablesMUntilABoxChanges) {
  Form10 form(state, 1, redraw);
  form.Show();
  form.Command6.ClickByUser();
  EXPECT_FALSE(form.Command6.Enabled());
  EXPECT_EQ(ReadBytes("daticitt.crt").size(), 54u);
  form.Text15.SetText("-2");
  EXPECT_TRUE(form.Command6.Enabled());
  form.Text15.SetText("");
  EXPECT_FALSE(form.Command6.Enabled());
}

// Fault guarded: the new-place window's check of letters Windows-1252 lacks had no test.
// M and CONTINUA name them before the place is stored or the job record rewritten; No
// writes nothing; a place accepted at M is not asked about again at CONTINUA.
TEST_F(Form10Test, LettersTheFilesCannotHoldAreAskedAboutOnceBeforeWriting) {
  const std::string job = ReadBytes("fileci");
  const platform::Windows1252Text athens =
      platform::ConvertToWindows1252("\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1");
  const std::string question = "La localit\xE0 contiene caratteri che i file del programma non possono scrivere";
  Form10 form(state, 1, redraw);
  form.Show();
  form.Text5.EditedByUser(athens.text, 5, athens);
  // The longitude is changed as well, because a new name with the same numbers would bring the
  // separate warning about unmodified coordinates at command7.
  form.Text16.SetText("-1.3444");
  for (platform::CommandButton* button : {&form.Command6, &form.command7}) {
    session->ExpectMessage(question, MessageAnswer::No);
    button->ClickByUser();
    session->CheckAllAnswered();
    EXPECT_EQ(form.ActiveControl(), &form.Text5);
  }
  EXPECT_FALSE(platform::FileExists("daticitt.crt"));
  EXPECT_EQ(ReadBytes("fileci"), job);
  EXPECT_EQ(redraw, -1);

  // A single question is queued for two clicks: the Yes given at Command6 also covers command7 as
  // long as the place is unchanged. The five Greek letters then reach the job record as five
  // question marks.
  session->ExpectMessage(question, MessageAnswer::Yes);
  form.Command6.ClickByUser();
  form.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(ReadBytes("daticitt.crt").size(), kCityRecordLength);
  EXPECT_EQ(ReadBytes("fileci").substr(35, 5), "?????");
  EXPECT_EQ(redraw, 1);
}

// The warning does not stop the writing: the window reports that the numbers are unchanged, and
// the new name still goes into the record.
TEST_F(Form10Test, ARenamedPlaceWithTheSameNumbersIsWrittenAfterAWarning) {
  Form10 form(state, 1, redraw);
  form.Show();
  form.Text5.SetText("Milan");
  session->ExpectMessage("Non hai modificato Long. Lat. e Fuso.");
  form.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(ReadBytes("fileci").substr(35, 5), "Milan");
}

// The first scroll change leaves the job's Milano in the boxes, and the second one fills them from
// the table. Position -39 lies outside the table, so the boxes keep Roma.
TEST_F(Form10Test, TheWorldTableFillsFromTheSecondScrollChange) {
  Form10 form(state, 2, redraw);
  form.Show();
  EXPECT_EQ(form.Label1.Caption(), "MOLRIV");
  EXPECT_TRUE(form.HScroll1.Visible() && form.Text8[2].Visible());
  EXPECT_FALSE(form.Text8[0].Visible());
  EXPECT_EQ(form.ActiveControl(), &form.Text8[2]);
  form.HScroll1.ScrollByUser(1);
  EXPECT_EQ(form.Text5.Text(), "Milano");
  form.HScroll1.ScrollByUser(0);
  EXPECT_EQ(form.Text5.Text() + form.Text15.Text() + form.Text16.Text() + form.Text17.Text(),
            "Roma-1-.541.55");
  form.HScroll1.ScrollByUser(-39);
  EXPECT_EQ(form.Text5.Text(), "Roma");

  // Guards a blank year being written as a natal chart: it is refused in its box.
  form.Text8[2].SetText("");
  session->ExpectMessage("Inserire l'anno della rivoluzione solare");
  form.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_TRUE(form.Text8[2].HasFocus());
  EXPECT_EQ(ReadBytes("fileci"), JobRecord());

  form.Text8[2].TypeByUser("2012");
  form.command7.ClickByUser();
  EXPECT_EQ(redraw, 1);
  // In this mode the first 110 characters keep the birth data, and the chosen place and the year
  // go into the second part. In mode 1 the birth place itself is overwritten.
  EXPECT_EQ(ReadBytes("fileci"), JobRecord(PadOrCut("Roma", 30) + "      2012 -1      -.5     41.55   "));
}

// Escape asks first, and the answer Cancel keeps the window open. Command1 then closes it with no
// question expected, sets redraw to 0 and leaves the job record as it was.
TEST_F(Form10Test, CancelAndEscape) {
  Form10 form(state, 3, redraw);
  form.Show();
  EXPECT_EQ(form.ActiveControl(), &form.Text8[0]);
  session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Cancel);
  form.PressKeyByUser(platform::kKeyEscape);
  session->CheckAllAnswered();
  form.Command1.ClickByUser();
  EXPECT_EQ(redraw, 0);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(ReadBytes("fileci"), JobRecord());
}

}  // namespace
}  // namespace zephon
