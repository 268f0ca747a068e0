// CONTINUA of the input window on one chart: the zone questions, the checks before a
// chart is queued, and what is kept as the last subject.
#include "shell/chart_acceptance.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "input/birth_date.h"
#include "input/input_window.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/default_services.h"
#include "input_window_fixture.h"

namespace zephon {
namespace {

using platform::MessageAnswer;

class ChartAcceptanceTest : public testing::InputWindowTest {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    shell.services.computeChart = [] { return true; };
  }

  // An input window for `program` with `charts` natal charts, on screen.
  Form4& Open(MenuProgram program, int charts = 2) {
    return OpenInputWindow(program, {charts, 0, 0}, [this](Form4& w) { WireInputWindow(shell, w); });
  }

  void Fill(Form4& w, std::string_view day, std::string_view month, std::string_view year,
            std::string_view zone = "-1.00") {
    testing::TypeBirthData(w, {"Anna Bianchi", std::string(day), std::string(month), std::string(year), "10",
                               "15", "Torino", std::string(zone), "-00.31", "45.04"});
  }

  std::string Queued() {
    if (state.files.IsOpen(kJobChannel)) state.files.Flush(kJobChannel);
    return testing::ReadBytes("fileci");
  }

  std::int64_t QueuedBytes() { return static_cast<std::int64_t>(Queued().size()); }

  ShellContext shell{state, MakeDefaultServices(state), {}};
};

struct ZoneCase {
  const char* day;
  const char* month;
  const char* year;
  const char* zone;
  const char* question;  // part of the question asked, "" for none
  const char* zoneAfterYes;
};

TEST_F(ChartAcceptanceTest, HistoricalZoneQuestionsAtTheirBoundaries) {
  const ZoneCase cases[] = {
      {"21", "9", "1866", "-1.00", "quello della Longitudine", "-00.31"},
      {"22", "9", "1866", "-1.00", "quello di Roma (-0.50)", "-.5"},
      {"15", "6", "1892", "-1.00", "quello di Roma (-0.50)", "-.5"},
      {"31", "10", "1893", "-1.00", "quello di Roma (-0.50)", "-.5"},
      {"1", "11", "1893", "-1.00", "", "-1.00"},
      {"1", "1", "1880", "-0.50", "", "-0.50"},
      {"1", "1", "1880", "-00.50", "", "-00.50"},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(std::string(c.day) + "/" + c.month + "/" + c.year + " zone " + c.zone);
    Form4& w = Open(MenuProgram::ProgChisei);
    Fill(w, c.day, c.month, c.year, c.zone);
    if (*c.question) session->ExpectMessage(c.question, MessageAnswer::Yes);
    w.command7.ClickByUser();
    session->CheckAllAnswered();
    const std::string zone(FieldText(Queued(), chart_record::kZone));
    EXPECT_EQ(zone.substr(0, std::string(c.zoneAfterYes).size()), std::string(c.zoneAfterYes));
    window.reset();
    state.files.CloseAll();
  }
}

// "ultimo" is replaced all or nothing: when the new one cannot be written, the last
// subject stays whole and the chart is not queued.
TEST_F(ChartAcceptanceTest, ALastSubjectThatCannotBeRewrittenStaysWhole) {
  const std::string earlier(108, 'x');
  testing::WriteBytes("ultimo", earlier);
  std::filesystem::create_directory(RewriteTemporaryName("ultimo"));
  Form4& w = Open(MenuProgram::ProgChisei);
  Fill(w, "9", "7", "1950");
  EXPECT_THROW(w.command7.ClickByUser(), platform::FileError);
  EXPECT_EQ(testing::ReadBytes("ultimo"), earlier);
  EXPECT_EQ(QueuedBytes(), 0);
}

// Fault guarded: "ultimo" used to be written before the field check, so an incomplete
// subject could become the last subject.
TEST_F(ChartAcceptanceTest, AnIncompleteChartIsNeitherQueuedNorKeptAsLastSubject) {
  Form4& w = Open(MenuProgram::ProgChisei);
  Fill(w, "9", "7", "1950");
  w.Text9.SetText("");
  session->ExpectMessage("bisogna riempire tutti i campi per poter continuare");
  w.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_FALSE(platform::FileExists("ultimo"));
  EXPECT_EQ(QueuedBytes(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.Text9);
  w.Text9.SetText("45.04");
  w.command7.ClickByUser();
  EXPECT_EQ(testing::ReadBytes("ultimo").substr(0, 12), "Anna Bianchi");
  EXPECT_EQ(QueuedBytes(), kChartRecordLength);
  EXPECT_EQ(state.job.currentRecord, 2);
}

// Fault guarded: a name typed in Greek was queued and archived as "?????" without a
// word. CONTINUA names the characters the files cannot hold and lets the operator go
// back to correct them; typographic signs are only told.
TEST_F(ChartAcceptanceTest, CharactersTheFilesCannotHoldAreNamedBeforeQueuing) {
  Form4& w = Open(MenuProgram::ProgChisei);
  Fill(w, "9", "7", "1950");
  w.Text1.EditedByUser("????", 4, platform::ConvertToWindows1252("\xCE\x91\xCE\xBD\xCE\xBD\xCE\xB1"));
  w.Text4.EditedByUser("Saint-Lo", 8, platform::ConvertToWindows1252("Saint\xE2\x80\x90Lo"));
  const std::string question =
      "Il nome contiene caratteri che i file del programma non possono scrivere: nell'archivio, nel tema e "
      "nelle stampe diventerebbero \"?\". Continuare comunque (S\xEC) o tornare a correggere (No)?";
  session->ExpectMessage(question, MessageAnswer::No);
  w.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(session->ShownRequests().back().named_characters, "\xCE\x91 \xCE\xBD \xCE\xB1");
  EXPECT_EQ(QueuedBytes(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.Text1);

  session->ExpectMessage(question, MessageAnswer::Yes);
  session->ExpectMessage("Lineette, segni meno e apici tipografici vengono scritti nella forma semplice");
  w.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(session->ShownRequests().back().named_characters, "\xE2\x80\x90");
  EXPECT_EQ(Queued().substr(3, 4), "????");
}

// Fault guarded: one typed text was asked about (or its signs told) at the subject's M,
// again at the birthplace's M and again at CONTINUA. A text the operator has accepted is
// not asked about again; a text typed anew is.
TEST_F(ChartAcceptanceTest, ATypedTextIsAskedAboutOnce) {
  Form4& w = Open(MenuProgram::ProgChisei);
  Fill(w, "9", "7", "1950");
  const auto greek = [&](std::string_view utf8) {
    const platform::Windows1252Text converted = platform::ConvertToWindows1252(utf8);
    w.Text1.EditedByUser(converted.text, static_cast<int>(converted.text.size()), converted);
  };
  greek("\xCE\x91\xCE\xBD\xCE\xBD\xCE\xB1");
  w.Text4.EditedByUser("Saint-Lo", 8, platform::ConvertToWindows1252("Saint\xE2\x80\x90Lo"));
  session->ExpectMessage("Il nome contiene caratteri", MessageAnswer::Yes);
  session->ExpectMessage("Lineette, segni meno e apici tipografici");
  w.Command4.ClickByUser();  // M beside the name
  session->CheckAllAnswered();
  w.Command5.ClickByUser();  // M beside the birthplace: the same place, told already
  greek("\xCE\x91\xCE\xBD\xCE\xB1");  // the name typed anew
  session->ExpectMessage("Il nome contiene caratteri", MessageAnswer::Yes);
  w.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(session->ShownRequests().size(), 3u);
  EXPECT_EQ(session->ShownRequests().back().named_characters, "\xCE\x91 \xCE\xBD \xCE\xB1");
  EXPECT_EQ(Queued().substr(3, 3), "???");
}

// Fault guarded: a date changed after the minutes box lost focus (or recalled, or
// filled by TEST) was queued without a check.
TEST_F(ChartAcceptanceTest, TheDateIsCheckedAgainAtAcceptance) {
  Form4& w = Open(MenuProgram::ProgChisei);
  Fill(w, "30", "2", "1950");
  session->ExpectMessage(DateRefusal(DateField::Day));
  w.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(QueuedBytes(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.Text2[0]);
  // A year the engine does not compute is refused naming the years it does.
  w.Text2[0].SetText("28");
  w.Text2[2].SetText("2050");
  session->ExpectMessage(
      "Non posso calcolare per questa data: l'anno di nascita deve essere compreso tra il 1000 e il 2049.");
  w.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(QueuedBytes(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.Text2[2]);
}

// Fault guarded: hour 99, minutes 99, zone 99, longitude 500 and latitude 95 were
// accepted and charted. CONTINUA refuses a value out of range with its message and the
// focus on the box; nothing else on the window changes and nothing is queued. Values
// at the limits pass.
TEST_F(ChartAcceptanceTest, TimesAndCoordinatesOutOfRangeAreRefused) {
  using V = TimeOrPlaceValue;
  struct Case {
    const char* box;
    int index;
    const char* text;
    std::optional<V> refused;
  } cases[] = {
      {"Text3", 0, "99", V::Hour},        {"Text3", 0, "24", V::Hour},       {"Text3", 0, "-1", V::Hour},
      {"Text3", 1, "99", V::Minutes},     {"Text3", 1, "60", V::Minutes},    {"Text3", 2, "60", V::Seconds},
      {"Text6", -1, "99", V::Zone},       {"Text6", -1, "14.30", V::Zone},   {"Text6", -1, "-15", V::Zone},
      {"Text7", -1, "500", V::Longitude}, {"Text7", -1, "12.01", V::Longitude},
      {"Text7", -1, "-12,10", V::Longitude},
      {"Text9", -1, "95", V::Latitude},   {"Text9", -1, "90.30", V::Latitude},
      {"Text9", -1, "-90.01", V::Latitude},
      {"Text3", 0, "23", std::nullopt},   {"Text3", 1, "59", std::nullopt},  {"Text6", -1, "-14.00", std::nullopt},
      {"Text7", -1, "12.00", std::nullopt}, {"Text9", -1, "-90.00", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text);
    Form4& w = Open(MenuProgram::ProgChisei);
    Fill(w, "9", "7", "1950");
    auto& box = dynamic_cast<platform::TextBox&>(*w.FindControl(c.box, c.index));
    box.SetText(c.text);
    std::vector<std::string> before;
    for (const platform::TextBox* entry : w.EntryBoxes()) before.push_back(entry->Text());
    before.push_back(w.Label8.Caption());
    if (c.refused) session->ExpectMessage(std::string(RangeRefusal(*c.refused)));
    w.command7.ClickByUser();
    session->CheckAllAnswered();
    if (c.refused) {
      EXPECT_EQ(QueuedBytes(), 0);
      EXPECT_EQ(w.ActiveControl(), &box);
      std::vector<std::string> after;
      for (const platform::TextBox* entry : w.EntryBoxes()) after.push_back(entry->Text());
      after.push_back(w.Label8.Caption());
      EXPECT_EQ(after, before);
    } else {
      EXPECT_EQ(QueuedBytes(), kChartRecordLength);
    }
    window.reset();
    state.files.CloseAll();
  }
}

// Fault guarded: the whole-life forecast queued a record without its five-year span.
TEST_F(ChartAcceptanceTest, WholeLifeWithoutASpanIsRefused) {
  Form4& w = Open(MenuProgram::ProgVita);
  Fill(w, "9", "7", "1950");
  ASSERT_TRUE(w.Combo1.Visible());
  w.Combo1.SetListIndex(-1);
  session->ExpectMessage(std::string(kNoPeriodChosenRefusal));
  w.command7.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_EQ(QueuedBytes(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.Combo1);
  w.Combo1.SetListIndex(6);
  w.command7.ClickByUser();
  EXPECT_EQ(QueuedBytes(), kChartRecordLength);
}

// Fault guarded: a second subject of these two programs reached the record without
// its period, which the window no longer asked.
TEST_F(ChartAcceptanceTest, AgendaAndOneDayAskThePeriodOfEverySubject) {
  testing::WriteEmptyEphemeris();
  for (const MenuProgram program : {MenuProgram::ProgAgenda, MenuProgram::Prog144}) {
    SCOPED_TRACE(ProgramCode(program));
    Form4& w = Open(program);
    Fill(w, "9", "7", "1950");
    for (int i = 0; i < 3; ++i) w.Text8[i].SetText(i == 2 ? "2025" : "1");
    w.command7.ClickByUser();
    EXPECT_TRUE(w.Label9.Visible());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.Text8[i].Visible());
    EXPECT_EQ(w.Text8[2].Text(), "");
    window.reset();
    state.files.CloseAll();
  }
}

// The period is checked again at CONTINUA, whatever way it was typed: a day that its
// month lacks is refused there, and nothing is queued.
TEST_F(ChartAcceptanceTest, APeriodTheProgramCannotTakeIsRefusedBeforeQueuing) {
  testing::WriteEmptyEphemeris();
  const struct {
    MenuProgram program;
    ChartCounts counts;
    const char *day, *month, *year;
    int box;
    std::string refusal;
  } cases[] = {
      {MenuProgram::Prog144, {1, 0, 0}, "31", "4", "2024", 0,
       "Il giorno deve essere un numero intero compreso tra 1 e 30, i giorni del mese 4/2024"},
      {MenuProgram::Prog144, {1, 0, 0}, "1", "15", "2024", 1,
       "Il mese deve essere un numero intero compreso tra 1 e 12"},
      {MenuProgram::ProgVideo, {0, 0, 1}, "1", "13", "2024", 1,
       "Il mese deve essere un numero intero compreso tra 1 e 12"},
  };
  for (const auto& c : cases) {
    Form4& w = OpenInputWindow(c.program, c.counts, [this](Form4& window) { WireInputWindow(shell, window); });
    Fill(w, "9", "7", "1950");
    const char* milano[] = {"Milano", "-1", "-.3644", "45.28"};
    for (int i = 0; i < 4; ++i) w.ReturnPlaceBoxes()[i]->SetText(milano[i]);
    w.Text8[0].SetText(c.day);
    w.Text8[1].SetText(c.month);
    w.Text8[2].SetText(c.year);
    session->ExpectMessage(c.refusal);
    w.command7.ClickByUser();
    session->CheckAllAnswered();
    EXPECT_EQ(QueuedBytes(), 0);
    EXPECT_EQ(w.ActiveControl(), &w.Text8[c.box]);
    window.reset();
    state.files.CloseAll();
  }
}

TEST_F(ChartAcceptanceTest, LastSubjectSkipsUnknownTimesAndSecondPartners) {
  Form4& w = Open(MenuProgram::ProgCoppia, 4);
  state.chart.timeUnknown = 1;
  Fill(w, "9", "7", "1950");
  w.Label8.SetCaption("N");
  w.command7.ClickByUser();
  EXPECT_FALSE(platform::FileExists("ultimo"));
  // The second partner (record 2) is never kept; the first later known time is.
  Fill(w, "9", "7", "1950");
  w.Text1.SetText("Secondo");
  w.command7.ClickByUser();
  EXPECT_FALSE(platform::FileExists("ultimo"));
  Fill(w, "9", "7", "1950");
  w.Text1.SetText("Terzo");
  w.command7.ClickByUser();
  EXPECT_EQ(testing::ReadBytes("ultimo").substr(0, 5), "Terzo");
  EXPECT_EQ(testing::ReadBytes("ultimo").size(), 108u);
}

// Guards the fault of an unknown birth time keeping "&M" off for every later subject of
// the job: it keeps only its own subject out of the archive.
TEST_F(ChartAcceptanceTest, AnUnknownTimeKeepsOnlyItsOwnSubjectOutOfTheArchive) {
  Form4& w = Open(MenuProgram::ProgVideo);
  w.Text1.SetText("Primo");
  for (int i = 0; i < 3; ++i) w.Text2[i].SetText(i == 2 ? "1950" : "9");
  w.Text3[0].TypeByUser("N");
  ASSERT_EQ(w.Label8.Caption(), "N");
  EXPECT_FALSE(w.Command4.Enabled());
  w.command7.ClickByUser();
  ASSERT_EQ(state.job.currentRecord, 2);
  Fill(w, "9", "7", "1950");
  EXPECT_TRUE(w.Command4.Enabled());
}

TEST_F(ChartAcceptanceTest, AReturnOfTheTwoSkyProgramQueuesTwoRecords) {
  shell.services.drawDoublePlainWheel = [](int) {};
  state.job.programCode = 10;
  state.counts = {0, 2, 0, 2};
  window = std::make_unique<Form4>(state);
  WireInputWindow(shell, *window);
  window->Show();
  Form4& r = *window;
  Fill(r, "9", "7", "1950");
  r.Text8[2].SetText("2024");
  r.Text5.SetText("Milano");
  r.Text15.SetText("-1.00");
  r.Text16.SetText("-00.36");
  r.Text17.SetText("45.28");
  r.command7.ClickByUser();
  const std::string bytes = Queued();
  ASSERT_EQ(bytes.size(), 2u * kChartRecordLength);
  EXPECT_EQ(bytes.substr(110, 65), std::string(65, ' '));
  EXPECT_EQ(std::string(FieldText(bytes.substr(kChartRecordLength), chart_record::kSecondYear)), "2024 ");
}

// The R and M buttons of a job's input window reach the archives through the services
// the program is built with: M stores the place typed.
TEST_F(ChartAcceptanceTest, TheArchiveButtonsOfTheInputWindowReachTheArchives) {
  Form4& w = Open(MenuProgram::ProgChisei);
  Fill(w, "8", "3", "1960");
  w.Command5.ClickByUser();
  EXPECT_EQ(testing::ReadBytes(std::string(kPlaceArchiveName)).size(), 54u);
}

}  // namespace
}  // namespace zephon
