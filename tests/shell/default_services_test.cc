// The program table held against the routines the program is built with: every
// program of the menu is available, each routine a row names is bound where its row's
// kind runs it and is that routine, nothing is bound that no row names, and a row that
// names nothing to run runs nothing.
#include "shell/default_services.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "common/program_table.h"
#include "common/text_library.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/program_folder.h"
#include "shell/chart_record_writer.h"
#include "shell/dispatch_job.h"
#include "shell/report_viewer.h"
#include "temp_folder.h"

namespace zephon {
namespace {

// The routines among which the shell looks for a row's routine: the menu's windows,
// the dispatcher's reports, or the forecasts of the progress window.
enum class RoutineKind { None, Window, Report, Forecast };

RoutineKind KindOfRow(const ProgramTraits& row) {
  if (row.menu == MenuAction::OwnWindow) return RoutineKind::Window;
  switch (row.dispatch) {
    case DispatchKind::Report:
    case DispatchKind::CoupleReport: return RoutineKind::Report;
    case DispatchKind::Forecast: return RoutineKind::Forecast;
    default: return RoutineKind::None;
  }
}

bool IsBound(const ShellServices& services, RoutineKind kind, ProgramRoutine routine) {
  switch (kind) {
    case RoutineKind::Window: return FindRoutine(services.windows, routine) != nullptr;
    case RoutineKind::Report: return FindRoutine(services.reports, routine) != nullptr;
    case RoutineKind::Forecast: return FindRoutine(services.forecasts, routine) != nullptr;
    case RoutineKind::None: break;
  }
  return false;
}

bool SomeRowNames(ProgramRoutine routine, RoutineKind kind) {
  for (const ProgramTraits& row : kProgramTable)
    if (row.routine == routine && KindOfRow(row) == kind) return true;
  return false;
}

template <typename Routines>
void ExpectEachNamedByARow(const Routines& routines, RoutineKind kind, const char* map_name) {
  for (const auto& [routine, bound] : routines)
    EXPECT_TRUE(SomeRowNames(routine, kind)) << map_name << " binds routine " << static_cast<int>(routine);
}

class DefaultServicesTest : public testing::TempFolderTest {
 protected:
  platform::HeadlessSession session;
  SystemState state;
  ShellServices services = MakeDefaultServices(state);
};

TEST_F(DefaultServicesTest, EveryProgramIsAvailableAndEachRoutineItsRowNamesIsBound) {
  for (const ProgramTraits& row : kProgramTable) {
    const int code = ProgramCode(row.program);
    EXPECT_TRUE(ProgramAvailable(code, services)) << "program " << code;
    if (row.routine == ProgramRoutine::None) continue;
    const RoutineKind kind = KindOfRow(row);
    EXPECT_NE(kind, RoutineKind::None) << "program " << code << " names a routine that nothing runs";
    EXPECT_TRUE(IsBound(services, kind, row.routine)) << "program " << code;
  }
}

TEST_F(DefaultServicesTest, EveryBoundRoutineIsNamedByARowOfItsKind) {
  ExpectEachNamedByARow(services.windows, RoutineKind::Window, "windows");
  ExpectEachNamedByARow(services.reports, RoutineKind::Report, "reports");
  ExpectEachNamedByARow(services.forecasts, RoutineKind::Forecast, "forecasts");
}

TEST_F(DefaultServicesTest, ARowThatNamesNothingToRunRunsNothing) {
  for (const ProgramTraits& row : kProgramTable) {
    if (row.routine != ProgramRoutine::None || row.dispatch != DispatchKind::None) continue;
    const int code = ProgramCode(row.program);
    testing::WriteBytes("fileci", BuildChartRecord(code, ChartEntry{}, {}, false));
    OpenReportFile(state.files);
    ShellContext shell{state, services, {}};
    DispatchJob(shell);
    state.files.CloseAll();
    EXPECT_TRUE(session->ModalLog().empty()) << "program " << code;
    EXPECT_TRUE(session->ShownMessages().empty()) << "program " << code;
    EXPECT_EQ(testing::ReadBytes(std::string(kReportFileName)), "") << "program " << code;
  }
}

// Each report or forecast routine, known by what it writes: a library that it alone
// opens, or a line that it alone prints (the couple report's short form and the agenda
// open no library, the solar-return score none at all). With it, the second dates of
// the subject's records that its programs take: the period asked with the natal chart,
// then each return of the group, at Rome.
struct ReportRoutine {
  ProgramRoutine routine;
  std::string_view mark;
  std::vector<SecondDate> secondDates;
};
const ReportRoutine kReportRoutines[] = {
    {ProgramRoutine::CoupleReport, "*Aspetti comparati*", {{}, {}}},
    {ProgramRoutine::EsotericReport, "ESOTERICO.TXT", {{}}},
    {ProgramRoutine::PortraitReport, "SOLUSEG.CHI", {{}}},
    {ProgramRoutine::WorkReport, "premessa.la1", {{}}},
    {ProgramRoutine::AestheticReport, "soleseg.es1", {{}}},
    {ProgramRoutine::MedicalReport, "PREMEDIC.MED", {{}}},
    {ProgramRoutine::ChildReport, "bpremes.12", {{}}},
    {ProgramRoutine::OneDayReport, "testi.ok", {{"15", "3", "2010"}}},
    {ProgramRoutine::MonthForecast, "premessa.30",
     {{"", "3", "2010"}, {"23", "2", "2010"}, {"22", "3", "2010"}, {"18", "4", "2010"}}},
    {ProgramRoutine::YearForecast, "premess1.730", {{"3", "3", "2010"}, {"", "", "2009"}, {"", "", "2010"}}},
    {ProgramRoutine::Agenda, "I TUOI PROSSIMI GIORNI SI E NO", {{"5", "6", "2010"}}},
    {ProgramRoutine::WholeLife, "vita1.txt", {{"", "", "2010"}}},
    {ProgramRoutine::SolarReturnScore, "PUNTEGGIO POSITIVO", {{"", "", "2010"}, {"", "", "2009"}, {"", "", "2010"}}},
};

// Each routine of the menu's own windows, known by the form name of the window it opens.
struct WindowRoutine {
  ProgramRoutine routine;
  std::string_view form;
};
const WindowRoutine kWindowRoutines[] = {
    {ProgramRoutine::GeneralPreferences, "Form7"},    {ProgramRoutine::TransitPreferences, "Form12"},
    {ProgramRoutine::ConditionPreferences, "form13"}, {ProgramRoutine::CouplePreferences, "form14"},
    {ProgramRoutine::PlaceList, "Form6"},             {ProgramRoutine::SubjectList, "Form5"},
};

template <typename Known>
auto FindKnown(const Known& known, ProgramRoutine routine) {
  return std::find_if(std::begin(known), std::end(known), [routine](const auto& k) { return k.routine == routine; });
}

// The job record of Mario Rossi, born in Rome on 15/8/1990 at 14.05.30 summer time, for
// program `code`; a return's record holds Rome as its place.
std::string SubjectRecord(int code, const SecondDate& second, bool is_return) {
  ChartEntry entry;
  entry.birth = {.name = "Mario Rossi", .day = "15", .month = "8", .year = "1990", .hour = "14", .minutes = "5",
                 .seconds = "30", .timeFlag = "S", .place = "Roma", .zone = "-1.00", .longitude = "-.4956",
                 .latitude = "41.54"};
  if (is_return) {
    entry.secondPlace = "Roma";
    entry.secondZone = "-1.00";
    entry.secondLongitude = "-.4956";
    entry.secondLatitude = "41.54";
  }
  return BuildChartRecord(code, entry, second, false);
}

bool Holds(std::string_view report, std::string_view mark) { return report.find(mark) != std::string_view::npos; }

// Each row reaches the report or forecast it names: every program that runs one is
// dispatched over one subject, in a program folder as shipped whose libraries name
// themselves, with the engine and the routines as the program binds them.
class RoutinesOfTheRowsTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    platform::EnterProgramFolder(folder(), ZEPHON_SOURCE_DATA_DIR);
    MarkEveryLibrary();
    session->OnModal<Form9>("Form9", [this](Form9& viewer) {
      for (const std::string& line : viewer.Lines()) shown_ += line + "\n";
      viewer.Command2.ClickByUser();
    });
  }

  // Each text library of the folder in place of the shipped one, with as many
  // paragraphs, paragraph n reading "<library> n": a report names what it opened.
  void MarkEveryLibrary() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      const std::string name = entry.path().filename().string();
      const TextLibrary shipped(testing::ReadBytes(name));
      if (shipped.ParagraphCount() < 2) continue;
      std::string marked;
      for (int n = 1; n <= shipped.ParagraphCount(); ++n) marked += name + " " + std::to_string(n) + "\r\nFINE\r\n";
      testing::WriteBytes(name, marked);
    }
  }

  // What the viewer showed of a job of program `code` over the subject; a message box
  // on the way fails the test, naming the program.
  std::string Dispatch(int code, const std::vector<SecondDate>& second_dates) {
    std::string job;
    for (std::size_t n = 0; n < second_dates.size(); ++n)
      job += SubjectRecord(code, second_dates[n], n > 0 && TakesChartGroups(TraitsOf(code)));
    testing::WriteBytes(std::string(kJobFileName), job);
    state.job.chartsPerSubject = static_cast<int>(second_dates.size());  // as the acceptance leaves it
    shown_.clear();
    OpenReportFile(state.files);
    ShellContext shell{state, services, {}};
    try {
      DispatchJob(shell);
    } catch (const platform::UnexpectedDialog& told) {
      ADD_FAILURE() << "program " << code << ": " << told.what();
    }
    state.files.CloseAll();
    return shown_;
  }

  platform::HeadlessSession session;
  SystemState state;
  ShellServices services = MakeDefaultServices(state);
  std::string shown_;
};

// Fault guarded: the month forecast bound to the agenda's routine passed every test,
// which only asked that each row's routine be bound.
TEST_F(RoutinesOfTheRowsTest, EachReportIsWrittenByTheRoutineItsRowNames) {
  for (const ProgramTraits& row : kProgramTable) {
    if (row.routine == ProgramRoutine::None || row.menu == MenuAction::OwnWindow) continue;
    const int code = ProgramCode(row.program);
    const auto own = FindKnown(kReportRoutines, row.routine);
    if (own == std::end(kReportRoutines)) {
      ADD_FAILURE() << "program " << code << ": its routine is missing from kReportRoutines";
      continue;
    }
    const std::string report = Dispatch(code, own->secondDates);
    EXPECT_TRUE(Holds(report, own->mark)) << "program " << code << " does not write \"" << own->mark << "\"";
    for (const ReportRoutine& other : kReportRoutines)
      if (other.routine != row.routine) {
        EXPECT_FALSE(Holds(report, other.mark)) << "program " << code << " writes \"" << other.mark << "\"";
      }
  }
}

TEST_F(DefaultServicesTest, EachWindowIsTheOneItsRowNames) {
  for (const WindowRoutine& known : kWindowRoutines)
    session->OnModal(std::string(known.form), [](platform::Form& window) { window.Unload(); });
  for (const ProgramTraits& row : kProgramTable) {
    if (row.menu != MenuAction::OwnWindow) continue;
    const int code = ProgramCode(row.program);
    const auto own = FindKnown(kWindowRoutines, row.routine);
    if (own == std::end(kWindowRoutines)) {
      ADD_FAILURE() << "program " << code << ": its routine is missing from kWindowRoutines";
      continue;
    }
    services.windows.at(row.routine)();
    ASSERT_FALSE(session->ModalLog().empty());
    EXPECT_EQ(session->ModalLog().back(), own->form) << "program " << code;
  }
}

}  // namespace
}  // namespace zephon
