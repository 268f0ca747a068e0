/*
 * Replaces the shell's chart engine, report viewer and table routines with fakes that leave traces
 * a test can check. Computing a chart notes its record number and may print a line to the report
 * channel; showing the report then opens the real viewer window, whose lines are copied before its
 * button is clicked. The printing fakes add their own line to the same channel, so it has to be
 * open before they run.
 */
#include "fake_routines.h"

#include "common/file_channels.h"
#include "shell/report_viewer.h"

namespace zephon::testing {

void FakeJobRecorder::Install(ShellContext& shell, platform::HeadlessBackend& backend) {
  SystemState& state = shell.state;
  // Captures the recorder and the state by reference, so both must outlive the services. The
  // record number is read at each call: record 2 adds 2 to the list and prints "Carta 2", while a
  // nonzero suppressListing drops only the printed line.
  shell.services.computeChart = [this, &state] {
    computed.push_back(state.job.currentRecord);
    if (state.job.suppressListing == 0)
      state.files.PrintLine(kReportChannel, "Carta " + std::to_string(state.job.currentRecord));
    return true;
  };
  shell.services.showReport = [&state] { ShowReportFile(state); };
  backend.OnModal<Form9>("Form9", [this](Form9& viewer) {
    viewers.push_back(viewer.Lines());
    viewer.Command2.ClickByUser();
  });
}

std::function<void()> FakeJobRecorder::PrintingReport(SystemState& state, std::string line) {
  // The text is copied into the closure, but the state is held by reference and must outlive it.
  return [&state, line] { state.files.PrintLine(kReportChannel, line); };
}

std::function<void(ProgressDisplay&)> FakeJobRecorder::PrintingForecast(SystemState& state, std::string line) {
  return [&state, line](ProgressDisplay&) { state.files.PrintLine(kReportChannel, line); };
}

std::string RoutineName(ProgramRoutine routine) {
  using R = ProgramRoutine;
  switch (routine) {
    case R::None: return "none";
    case R::CoupleReport: return "couple";
    case R::EsotericReport: return "esoteric";
    case R::PortraitReport: return "portrait";
    case R::WorkReport: return "work";
    case R::AestheticReport: return "aesthetic";
    case R::MedicalReport: return "medical";
    case R::ChildReport: return "child";
    case R::OneDayReport: return "one day";
    case R::MonthForecast: return "month forecast";
    case R::YearForecast: return "year forecast";
    case R::Agenda: return "agenda";
    case R::WholeLife: return "whole life";
    case R::SolarReturnScore: return "solar return score";
    case R::GeneralPreferences: return "general preferences";
    case R::TransitPreferences: return "transit preferences";
    case R::ConditionPreferences: return "condition preferences";
    case R::CouplePreferences: return "couple preferences";
    case R::PlaceList: return "place list";
    case R::SubjectList: return "subject list";
  }
  return "?";
}

void BindTableRoutines(ShellServices& services, const RoutineFakes& fakes) {
  for (const ProgramTraits& row : kProgramTable) {
    if (row.routine == ProgramRoutine::None) continue;
    // The menu kind is tested first, so an OwnWindow row goes to the windows whatever its dispatch
    // kind.
    if (row.menu == MenuAction::OwnWindow) services.windows[row.routine] = fakes.window(row.routine);
    else if (row.dispatch == DispatchKind::Forecast) services.forecasts[row.routine] = fakes.forecast(row.routine);
    else services.reports[row.routine] = fakes.report(row.routine);
  }
}

}  // namespace zephon::testing
