// Jobs from the menu to the dispatcher: the count dialog, the input window and its
// CONTINUA, with the routines of parts not built here faked.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/julian_day.h"
#include "common/program_table.h"
#include "input/input_window.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/chart_count_dialog.h"
#include "shell/chart_acceptance.h"
#include "shell/default_services.h"
#include "shell/menu_window.h"
#include "fake_routines.h"
#include "synthetic_ephemeris.h"
#include "input_window_fixture.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using platform::MessageAnswer;

using Subject = testing::TypedSubject;
using testing::TypeBirthData;

std::vector<std::string> JobRecords() {
  const std::string bytes = testing::ReadBytes("fileci");
  std::vector<std::string> records;
  for (std::size_t at = 0; at + kChartRecordLength <= bytes.size(); at += kChartRecordLength)
    records.push_back(bytes.substr(at, kChartRecordLength));
  return records;
}

std::string SecondDateOf(const std::string& record) {
  return std::string(FieldText(record, chart_record::kSecondDay)) +
         std::string(FieldText(record, chart_record::kSecondMonth)) +
         std::string(FieldText(record, chart_record::kSecondYear));
}

class JobTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    session->SetScreenSize(12000, 9000);
    std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / "LEGALI.ITA", "LEGALI.ITA");
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    fakes.Install(shell, *session);
    auto& s = shell.services;
    s.showPlainWheel = [this] { ++chartWindows; };
    s.reports[ProgramRoutine::PortraitReport] = testing::FakeJobRecorder::PrintingReport(state, "ritratto");
    s.forecasts[ProgramRoutine::YearForecast] = testing::FakeJobRecorder::PrintingForecast(state, "previsioni");
    s.forecasts[ProgramRoutine::MonthForecast] = testing::FakeJobRecorder::PrintingForecast(state, "trenta giorni");
    s.forecasts[ProgramRoutine::SolarReturnScore] = testing::FakeJobRecorder::PrintingForecast(state, "punteggio");
  }
  void TearDown() override {
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }

  // Answers the count dialog with `answers` in its shown boxes, in order.
  void AnswerCounts(std::vector<std::string> answers) {
    session->OnModal<Form8>("Form8", [answers](Form8& dialog) {
      std::size_t next = 0;
      for (int row = 0; row < 3; ++row)
        if (dialog.Text1[row].Visible() && next < answers.size()) dialog.Text1[row].TypeByUser(answers[next++]);
      dialog.Command1.ClickByUser();
    });
  }

  // The operator's part in the input window: `enter` fills chart n, then CONTINUA;
  // until the window closes.
  void EnterCharts(std::function<void(Form4&, int)> enter) {
    session->OnModal<Form4>("Form4", [this, enter](Form4& w) {
      for (int chart = 1; w.IsLoaded() && chart <= 100; ++chart) {
        enter(w, chart);
        w.command7.ClickByUser();
      }
    });
  }

  void Press(int code) {
    menu.Show();
    menu.Command1[code - 1].ClickByUser();
  }

  platform::HeadlessSession session;
  SystemState state;
  ShellContext shell{state, MakeDefaultServices(state), {}};
  form2 menu{shell};
  testing::FakeJobRecorder fakes;
  std::vector<int>& computed = fakes.computed;
  int chartWindows = 0;
  std::vector<std::vector<std::string>>& viewers = fakes.viewers;
};

TEST_F(JobTest, ProgramOneDrawsEveryChartEnteredAndReturnsToTheMenu) {
  AnswerCounts({"2", "", ""});
  EnterCharts([](Form4& w, int chart) {
    Subject s;
    s.name = "Soggetto " + std::to_string(chart);
    TypeBirthData(w, s);
  });
  Press(1);
  EXPECT_EQ(computed, (std::vector<int>{1, 2}));
  EXPECT_EQ(chartWindows, 2);
  const auto records = JobRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].substr(0, 15), " 1 Soggetto 2  ");
  // The first subject of the run is kept as the last subject, once.
  EXPECT_EQ(testing::ReadBytes("ultimo").substr(0, 10), "Soggetto 1");
  EXPECT_EQ(session->ModalLog(), (std::vector<std::string>{"Form8", "Form4"}));
}

// Fault guarded: one count dialog served the whole run, so what was typed before MENU,
// the close box or a refused CONTINUA stood in the next opening's boxes (and CONTINUA
// queued it), and the close box after a finished job opened the input window for the
// previous job's count.
TEST_F(JobTest, EveryOpeningOfTheCountDialogStartsEmpty) {
  const std::vector<std::function<void(Form8&)>> ways_out = {
      [](Form8& dialog) {
        dialog.Text1[0].TypeByUser("5");
        dialog.Command3.ClickByUser();  // MENU
      },
      [](Form8& dialog) {
        dialog.Text1[0].TypeByUser("5");
        dialog.CloseByUser();
      },
      [this](Form8& dialog) {
        session->ExpectMessage("il numero massimo di oroscopi consentito");
        dialog.Text1[0].TypeByUser("101");
        dialog.Command1.ClickByUser();  // refused
        dialog.Command3.ClickByUser();
      },
      [](Form8& dialog) {
        dialog.Text1[0].TypeByUser("1");
        dialog.Command1.ClickByUser();  // a job of one chart, run to its end
      },
      [](Form8& dialog) { dialog.CloseByUser(); },
  };
  std::vector<std::string> boxes_at_opening;
  std::size_t opening = 0;
  session->OnModal<Form8>("Form8", [&](Form8& dialog) {
    boxes_at_opening.push_back(dialog.Text1[0].Text() + "|" + dialog.Text1[1].Text() + "|" + dialog.Text1[2].Text());
    ways_out.at(opening++)(dialog);
  });
  EnterCharts([](Form4& w, int) { TypeBirthData(w, Subject{}); });
  for (std::size_t i = 0; i < ways_out.size(); ++i) Press(13);
  session->CheckAllAnswered();
  EXPECT_EQ(boxes_at_opening, std::vector<std::string>(ways_out.size(), "||"));
  EXPECT_EQ(session->ModalLog(),
            (std::vector<std::string>{"Form8", "Form8", "Form8", "Form8", "Form4", "Form9", "Form8"}));
  EXPECT_EQ(computed, std::vector<int>{1}) << "only the one chart asked for";
}

TEST_F(JobTest, AReportProgramShowsItsReportInTheViewer) {
  AnswerCounts({"1"});
  EnterCharts([](Form4& w, int) { TypeBirthData(w, Subject{}); });
  Press(13);
  ASSERT_EQ(viewers.size(), 1u);
  EXPECT_EQ(viewers[0], (std::vector<std::string>{"Carta 1", "ritratto"}));
}

TEST_F(JobTest, TwelveMonthForecastQueuesTheSubjectAndItsReturnYears) {
  testing::WriteMoonEphemeris(DayNumberFromDate(31, 12, 2026), [](long) { return 0.0; });
  AnswerCounts({"1", "2"});
  EnterCharts([](Form4& w, int chart) {
    if (chart > 1) return;  // the returns come prefilled with the birthplace
    TypeBirthData(w, Subject{});
    w.Text8[1].SetText("5");
    w.Text8[2].SetText("2024");
  });
  Press(20);
  const auto records = JobRecords();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(SecondDateOf(records[0]), " 4 5  2024 ");
  // Born 9 July, after the start of the period: the first return is of the year before.
  EXPECT_EQ(SecondDateOf(records[1]), "1  5  2023 ");
  EXPECT_EQ(SecondDateOf(records[3]), "1  5  2025 ");
  EXPECT_EQ(FieldText(records[2], chart_record::kSecondPlace).substr(0, 4), "Roma");
  ASSERT_EQ(viewers.size(), 1u);
  EXPECT_EQ(viewers[0].back(), "previsioni");
}

// A Moon of 13.2 degrees a day standing at 100 degrees at noon of 10 March 2009 and,
// 6000 days earlier, at the subject's birth.
double SteadyMoon(long day) {
  return std::fmod(100.0 + 13.2 * (day - DayNumberFromDate(10, 3, 2009)) + 360.0 * 1000, 360.0);
}

Subject BornAtTheReferenceMoon() {
  const CalendarDate birth = DateFromDayNumber(DayNumberFromDate(10, 3, 2009) - 6000);
  Subject s;
  s.day = std::to_string(birth.day);
  s.month = std::to_string(birth.month);
  s.year = std::to_string(birth.year);
  s.hour = "12";
  s.minutes = "00";
  s.place = "Greenwich";
  s.zone = "00.00";
  s.longitude = "00.00";
  s.latitude = "51.29";
  return s;
}

void EnterOneMonthForecast(Form4& w, int chart) {
  if (chart > 1) return;
  TypeBirthData(w, BornAtTheReferenceMoon());
  w.Text8[1].SetText("3");
  w.Text8[2].SetText("2009");
}

TEST_F(JobTest, OneMonthForecastTakesTheLunarReturnDaysOfTheEphemeris) {
  testing::WriteMoonEphemeris(DayNumberFromDate(31, 12, 2009), SteadyMoon);
  AnswerCounts({"1"});
  EnterCharts(EnterOneMonthForecast);
  Press(19);
  const auto records = JobRecords();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(SecondDateOf(records[0]), "   3  2009 ");
  EXPECT_EQ(SecondDateOf(records[1]), "11  2 2009 ");
  EXPECT_EQ(SecondDateOf(records[2]), "10  3 2009 ");
  EXPECT_EQ(SecondDateOf(records[3]), " 6  4 2009 ");
  EXPECT_EQ(computed, (std::vector<int>{1, 2, 3, 4}));
}

// Faults guarded: a walk past the end of "effe.dat" queued the returns with the dates
// of an earlier search, or none; then such a month, found only once the subject's
// natal chart was queued, cancelled every chart already entered. The month is refused
// when the subject's natal chart is accepted, with the first day the walk would miss;
// the subjects queued before stay, and another month lets the job run whole.
TEST_F(JobTest, AMonthOutsideTheEphemerisIsRefusedAndTheOtherSubjectsStay) {
  testing::WriteMoonEphemeris(DayNumberFromDate(31, 12, 2009), SteadyMoon);
  AnswerCounts({"2"});
  std::vector<std::size_t> queued_at_refusal;
  EnterCharts([this, &queued_at_refusal](Form4& w, int chart) {
    const int record = state.job.currentRecord;
    if (record == 1) EnterOneMonthForecast(w, chart);
    if (record != 5) return;
    if (w.Text1.Text().empty()) {
      TypeBirthData(w, BornAtTheReferenceMoon());
      w.Text8[1].SetText("12");
      w.Text8[2].SetText("2009");
      return;
    }
    // Back from the refusal: the subject is still on the window, the focus on its month.
    state.files.Flush(kJobChannel);
    queued_at_refusal.push_back(JobRecords().size());
    EXPECT_EQ(w.ActiveControl(), &w.Text8[1]);
    w.Text8[1].SetText("11");
  });
  session->ExpectMessage("Effemeridi non disponibili per il giorno 1/1/2010: scegliere un altro mese.");
  Press(19);
  session->CheckAllAnswered();
  EXPECT_EQ(queued_at_refusal, std::vector<std::size_t>{4});
  const auto records = JobRecords();
  ASSERT_EQ(records.size(), 8u);
  EXPECT_EQ(SecondDateOf(records[4]), "   11 2009 ");
  EXPECT_EQ(computed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Fault guarded: "99999999999" as the year of a group forecast overflowed its conversion
// to a whole number (the return caption read "2147483647"). CONTINUA refuses it in its
// box and queues nothing; a year of the ephemeris then goes on.
TEST_F(JobTest, AnAbsurdYearOfAGroupForecastIsRefusedInItsBox) {
  testing::WriteMoonEphemeris(DayNumberFromDate(31, 12, 2009), SteadyMoon);
  struct Case {
    int program;
    std::vector<std::string> counts;
    const char* month;  // "" where the program asks no month
  };
  const Case cases[] = {{20, {"1", "1"}, "5"}, {31, {"1"}, ""}, {19, {"1"}, "3"}};
  for (const Case& c : cases) {
    AnswerCounts(c.counts);
    std::vector<std::size_t> queued_at_refusal;
    EnterCharts([this, &c, &queued_at_refusal](Form4& w, int) {
      if (state.job.currentRecord != 1) return;
      if (!w.Text1.Text().empty()) {
        state.files.Flush(kJobChannel);
        queued_at_refusal.push_back(JobRecords().size());
        EXPECT_EQ(w.ActiveControl(), &w.Text8[2]);
        w.Text8[2].SetText("2009");
        return;
      }
      TypeBirthData(w, BornAtTheReferenceMoon());
      if (*c.month) w.Text8[1].SetText(c.month);
      w.Text8[2].SetText("99999999999");
    });
    session->ExpectMessage("L'anno deve essere un numero intero compreso tra 1900 e 2009, gli anni delle effemeridi");
    Press(c.program);
    session->CheckAllAnswered();
    EXPECT_EQ(queued_at_refusal, std::vector<std::size_t>{0}) << c.program;
    EXPECT_EQ(FieldText(JobRecords().front(), chart_record::kSecondYear).substr(0, 4), "2009") << c.program;
  }
}

TEST_F(JobTest, GeolineaAsksNoCountsAndOneChart) {
  int maps = 0;
  std::string name_seen;
  shell.services.plotPlanetaryLinesMap = [&](ProgressDisplay&, const SubjectBoxes& boxes) {
    ++maps;
    name_seen = boxes.name;
    return std::optional<std::string>();
  };
  EnterCharts([](Form4& w, int) { TypeBirthData(w, Subject{}); });
  state.counts = {10, 0, 0, 10};
  Press(5);
  EXPECT_EQ(state.counts.totalCharts, 1);
  EXPECT_EQ(JobRecords().size(), 1u);
  EXPECT_EQ(maps, 1);
  EXPECT_EQ(name_seen, "Mario Rossi");
}

// The files are named once, at the end of the job, with their folder.
TEST_F(JobTest, PlotterWritesOneFilePerChartAndNamesThem) {
  for (const char* name : {"dati.sys", "dati3.sys", "dati4.sys"})
    std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / name, name);
  shell.services.computeChart = MakeDefaultServices(state).computeChart;
  AnswerCounts({"2", "", ""});
  EnterCharts([](Form4& w, int) { TypeBirthData(w, Subject{}); });
  menu.Show();
  EXPECT_TRUE(menu.Command1[2].Enabled());
  session->ExpectMessage("File per il plotter scritti nella cartella \"" + std::filesystem::current_path().string() +
                         "\": \"Mario Ro.plt\", \"Mario Ro_2.plt\".");
  Press(3);
  session->CheckAllAnswered();
  EXPECT_EQ(testing::ReadBytes("Mario Ro.plt").substr(0, 7), "IN;SP2;");
  EXPECT_EQ(testing::ReadBytes("Mario Ro_2.plt"), testing::ReadBytes("Mario Ro.plt"));
  EXPECT_EQ(session->ModalLog(), (std::vector<std::string>{"Form8", "Form4"}));
  EXPECT_EQ(session->ShownMessages().size(), 1u);
}

// The map is named with its folder, as the plotter's files are.
TEST_F(JobTest, GeolineaWritesTheMapOfTheChartOnTheWindowAndNamesIt) {
  std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / "dati1.sys", "dati1.sys");
  shell.services.plotPlanetaryLinesMap = MakeDefaultServices(state).plotPlanetaryLinesMap;
  EnterCharts([](Form4& w, int) { TypeBirthData(w, Subject{}); });
  menu.Show();
  EXPECT_TRUE(menu.Command1[4].Enabled());
  session->ExpectMessage("File per il plotter scritto nella cartella \"" + std::filesystem::current_path().string() +
                         "\": \"PLANISF.PLT\".");
  Press(5);
  session->CheckAllAnswered();
  EXPECT_EQ(testing::ReadBytes("PLANISF.PLT").substr(0, 19), "SP4;PU;PA15,7540;LB");
  EXPECT_NE(testing::ReadBytes("PLANISF.PLT").find("LBMario Rossi\x03"), std::string::npos);
  EXPECT_EQ(session->ModalLog(), (std::vector<std::string>{"Form4", "Form18"}));
  EXPECT_EQ(shell.run.mapProgressPercent, 100);
}

TEST_F(JobTest, GeolineaWithoutItsElementFileTellsAndGoesOn) {
  shell.services.plotPlanetaryLinesMap = MakeDefaultServices(state).plotPlanetaryLinesMap;
  EnterCharts([](Form4& w, int) { TypeBirthData(w, Subject{}); });
  session->ExpectMessage("Manca il file \"dati1.sys\": il geolineario non \xE8 stato disegnato.");
  Press(5);
  session->CheckAllAnswered();
  EXPECT_FALSE(platform::FileExists("PLANISF.PLT"));
  EXPECT_EQ(session->ModalLog(), (std::vector<std::string>{"Form4", "Form18"}));
  EXPECT_TRUE(state.files.IsOpen(kReportChannel));  // the dispatcher went on to its next step
}

}  // namespace
}  // namespace zephon
