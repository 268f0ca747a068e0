#include "shell/dispatch_job.h"

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "shell/form18.h"
#include "shell/form19.h"
#include "shell/long_job.h"

namespace zephon {
namespace {

using P = MenuProgram;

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
    OpenReportForOutput(shell.state);
    window.redrawRequest = 0;
    if (!Compute(shell)) break;
    s.showPlainWheel();
  } while (window.redrawRequest == 1);
  window.redrawRequest = 0;
}

void PairLoop(ShellContext& shell) {
  auto& s = shell.services;
  auto& job = shell.state.job;
  auto& window = shell.state.chartWindow;
  for (;;) {
    window.redrawRequest = 0;
    const auto& draw = window.pairWheelStyle == 1 ? s.drawDoublePlainWheel : s.drawDoubleHouseBandWheel;
    OpenReportForOutput(shell.state, kFirstChartListingName);
    if (!Compute(shell)) return;
    draw(1);
    ++job.currentRecord;
    OpenReportForOutput(shell.state);
    if (!Compute(shell)) return;
    draw(2);
    job.dispatchIndex = job.currentRecord;
    shell.state.files.Close(kReportChannel);
    DiscardChartExchangeFile(shell.state.files);
    OpenReportForOutput(shell.state);
    if (window.redrawRequest != 1) return;
    --job.currentRecord;
  }
}

void ForecastHandOver(ShellContext& shell) {
  auto& s = shell.services;
  auto& job = shell.state.job;
  const int first_record = job.dispatchIndex;
  ForecastRoutines routines;
  routines.computeChart = [&shell] { Compute(shell); };
  routines.writeMonthForecast = s.writeMonthForecast;
  routines.writeYearForecast = s.writeYearForecast;
  routines.writeAgenda = s.writeAgenda;
  routines.writeWholeLife = s.writeWholeLife;
  routines.writeSolarReturnScore = s.writeSolarReturnScore;
  routines.showReport = s.showReport;
  form19 progress(ForecastJob(shell.state, routines));
  progress.ShowModal();
  job.dispatchIndex = first_record + job.chartsPerSubject - 1;
}

void RunSequence(ShellContext& shell) {
  auto& s = shell.services;
  auto& job = shell.state.job;
  switch (static_cast<MenuProgram>(job.programCode)) {
    case P::ProgVideo:
      if (Compute(shell)) s.showPlainWheel();
      return;
    case P::ProgMolriv:
    case P::ProgPlanis:
      RedrawLoop(shell);
      return;
    case P::ProgPlotter:
      if (Compute(shell)) s.plotChartHpgl(1);
      return;
    case P::ProgGeolinea: {
      Form18 progress(shell.run.mapProgressPercent, [&shell](ProgressDisplay& display) {
        shell.services.plotPlanetaryLinesMap(display, shell.run.mapBirthBoxes);
      });
      progress.ShowModal();
      return;
    }
    case P::ProgTransiti:
      if (Compute(shell)) s.showTransitWindow();
      return;
    case P::ProgCoppia:
    case P::ProgSinastria: {
      const bool first_computed = Compute(shell);
      // The pair is consumed whether or not its first chart could be computed.
      ++job.currentRecord;
      ++job.dispatchIndex;
      if (first_computed) ReportStep(shell, s.writeCoupleReport);
      return;
    }
    case P::ProgComposito:
    case P::ProgRicerca:
      Compute(shell);
      return;
    case P::ProgDoubvis:
      PairLoop(shell);
      return;
    case P::ProgEsoterico: ReportStep(shell, s.writeEsotericReport); return;
    case P::ProgChisei:
    case P::ProgChisei2: ReportStep(shell, s.writePortraitReport); return;
    case P::ProgLavoro: ReportStep(shell, s.writeWorkReport); return;
    case P::ProgEstetica: ReportStep(shell, s.writeAestheticReport); return;
    case P::ProgMedicina: ReportStep(shell, s.writeMedicalReport); return;
    case P::ProgBambino: ReportStep(shell, s.writeChildReport); return;
    case P::Prog30Giorni:
    case P::Prog730Giorni:
    case P::ProgAgenda:
    case P::ProgVita:
    case P::ProgScanner:
      ForecastHandOver(shell);
      return;
    case P::Prog144: ReportStep(shell, s.writeOneDayReport); return;
    case P::ProgConditio:
      if (Compute(shell)) s.showConditionWindow();
      return;
    default:
      return;
  }
}

}  // namespace

void OpenReportForOutput(SystemState& state, std::string_view name) {
  state.files.Close(kReportChannel);
  state.files.Open(kReportChannel, name, platform::OpenMode::Output);
}

void DispatchJob(ShellContext& shell) {
  auto& state = shell.state;
  auto& job = state.job;
  const int record_count = JobRecordCount(state);
  for (job.dispatchIndex = 1; job.dispatchIndex <= record_count; ++job.dispatchIndex) {
    job.currentRecord = job.dispatchIndex;
    DiscardChartExchangeFile(state.files);
    const std::optional<std::string> record = ReadChartRecord(state.files, job.dispatchIndex);
    job.programCode = record ? static_cast<int>(FieldNumber(*record, chart_record::kProgramCode)) : 0;
    if (job.programCode != 0) RunSequence(shell);
    OpenReportForOutput(state);
  }
  state.files.Close(kJobChannel);
}

}  // namespace zephon
