#include "shell/dispatch_job.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/map_progress_window.h"
#include "shell/progress_window.h"
#include "shell/long_job.h"

namespace zephon {
namespace {

// The records in "fileci": its length in whole records.
int JobRecordCount(SystemState& state) {
  state.files.Close(kJobChannel);
  state.files.Open(kJobChannel, kJobFileName, platform::OpenMode::Random, kChartRecordLength);
  const auto count = state.files.RecordCount(kJobChannel);
  state.files.Close(kJobChannel);
  return static_cast<int>(count);
}

bool Compute(ShellContext& shell) { return shell.services.computeChart(); }

// Computes the record, runs the report routine and shows the report.
void ReportStep(ShellContext& shell, const std::function<void()>& write_report) {
  if (!Compute(shell)) return;
  write_report();
  shell.services.showReport();
}

void RedrawLoop(ShellContext& shell) {
  auto& s = shell.services;
  auto& window = shell.state.chartWindow;
  do {
    OpenReportFile(shell.state.files);
    window.redrawRequest = 0;
    if (!Compute(shell)) break;
    s.showPlainWheel();
  } while (window.redrawRequest == 1);
  window.redrawRequest = 0;
}

// The pair of the dispatch index and the record after it, drawn until no redraw is
// asked. A pair whose chart cannot be computed is passed over whole, its message said
// once: the next pair starts after it.
void PairLoop(ShellContext& shell) {
  auto& s = shell.services;
  auto& job = shell.state.job;
  auto& window = shell.state.chartWindow;
  const int second_record = job.dispatchIndex + 1;
  for (;;) {
    window.redrawRequest = 0;
    const auto& draw = window.pairWheelStyle == 1 ? s.drawDoublePlainWheel : s.drawDoubleHouseBandWheel;
    OpenReportFile(shell.state.files, kFirstChartListingName);
    if (!Compute(shell)) break;
    draw(1);
    ++job.currentRecord;
    OpenReportFile(shell.state.files);
    if (!Compute(shell)) break;
    draw(2);
    shell.state.files.Close(kReportChannel);
    DiscardChartExchangeFile(shell.state.files);
    OpenReportFile(shell.state.files);
    if (window.redrawRequest != 1) break;
    --job.currentRecord;
  }
  job.dispatchIndex = second_record;
}

void ForecastHandOver(ShellContext& shell, const ProgramTraits& program) {
  auto& job = shell.state.job;
  const int first_record = job.dispatchIndex;
  ForecastRoutines routines;
  routines.computeChart = [&shell] { Compute(shell); };
  if (const auto* generator = FindRoutine(shell.services.forecasts, program.routine)) routines.generator = *generator;
  routines.showReport = shell.services.showReport;
  form19 progress(ForecastJob(shell.state, routines));
  progress.ShowModal();
  job.dispatchIndex = first_record + job.chartsPerSubject - 1;
}

// The program's report routine over the chart or couple just computed.
void ReportOf(ShellContext& shell, const ProgramTraits& program) {
  if (const auto* report = FindRoutine(shell.services.reports, program.routine)) ReportStep(shell, *report);
}

void CoupleStep(ShellContext& shell, const ProgramTraits& program) {
  auto& job = shell.state.job;
  const bool first_computed = Compute(shell);
  // The pair is consumed whether or not its first chart could be computed.
  ++job.currentRecord;
  ++job.dispatchIndex;
  if (first_computed) ReportOf(shell, program);
}

// One message for the whole job, so that the operator learns where the plots went.
void TellPlotFiles(const std::vector<std::string>& files) {
  if (files.empty()) return;
  std::string names;
  for (const std::string& file : files) names += (names.empty() ? "\"" : ", \"") + file + "\"";
  const bool one = files.size() == 1;
  platform::MsgBox(std::string(one ? "File per il plotter scritto" : "File per il plotter scritti") +
                   " nella cartella \"" + platform::FolderText(".") + "\": " + names + ".");
}

// Runs the program's sequence for the record at dispatchIndex; a plotter file written
// (a chart plot or the world map) is added to `plot_files`.
void RunSequence(ShellContext& shell, std::vector<std::string>& plot_files) {
  auto& s = shell.services;
  const ProgramTraits& program = TraitsOf(shell.state.job.programCode);
  switch (program.dispatch) {
    case DispatchKind::None: return;
    case DispatchKind::ChartOnly: Compute(shell); return;
    case DispatchKind::SingleWheel:
      if (Compute(shell)) s.showPlainWheel();
      return;
    case DispatchKind::RedrawnWheel: RedrawLoop(shell); return;
    case DispatchKind::PairWheels: PairLoop(shell); return;
    case DispatchKind::PlotterChart:
      if (!Compute(shell)) return;
      if (std::optional<std::string> file = s.plotChartHpgl()) plot_files.push_back(std::move(*file));
      return;
    case DispatchKind::WorldMap: {
      std::optional<std::string> file;
      Form18 progress(shell.run.mapProgressPercent, [&shell, &file](ProgressDisplay& display) {
        file = shell.services.plotPlanetaryLinesMap(display, shell.run.mapBirthBoxes);
      });
      progress.ShowModal();
      if (file) plot_files.push_back(std::move(*file));
      return;
    }
    case DispatchKind::TransitWindow:
      if (Compute(shell)) s.showTransitWindow();
      return;
    case DispatchKind::ConditionWindow:
      if (Compute(shell)) s.showConditionWindow();
      return;
    case DispatchKind::Report: ReportOf(shell, program); return;
    case DispatchKind::CoupleReport: CoupleStep(shell, program); return;
    case DispatchKind::Forecast: ForecastHandOver(shell, program); return;
  }
}

}  // namespace

void DispatchJob(ShellContext& shell) {
  auto& state = shell.state;
  auto& job = state.job;
  const int record_count = JobRecordCount(state);
  std::vector<std::string> plot_files;
  for (job.dispatchIndex = 1; job.dispatchIndex <= record_count; ++job.dispatchIndex) {
    job.currentRecord = job.dispatchIndex;
    DiscardChartExchangeFile(state.files);
    const std::optional<std::string> record = ReadChartRecord(state.files, job.dispatchIndex);
    job.programCode = record ? static_cast<int>(FieldNumber(*record, chart_record::kProgramCode)) : kNoProgram;
    // A record of no program dispatches nothing (kNoProgramTraits).
    RunSequence(shell, plot_files);
    OpenReportFile(state.files);
  }
  state.files.Close(kJobChannel);
  state.chartWindow.printedPairTitles.reset();
  TellPlotFiles(plot_files);
}

}  // namespace zephon
