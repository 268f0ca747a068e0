// The program table held against the routines the program is built with: every
// program of the menu is available, each routine a row names is bound where its row's
// kind runs it, nothing is bound that no row names, and a row that names nothing to
// run runs nothing.
#include "shell/default_services.h"

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "common/program_table.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/chart_record_writer.h"
#include "shell/dispatch_job.h"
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

}  // namespace
}  // namespace zephon
