#include "fake_routines.h"

#include "common/file_channels.h"
#include "shell/report_viewer.h"

namespace zephon::testing {

void FakeJobRecorder::Install(ShellContext& shell, platform::HeadlessBackend& backend) {
  SystemState& state = shell.state;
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
  return [&state, line] { state.files.PrintLine(kReportChannel, line); };
}

std::function<void(ProgressDisplay&)> FakeJobRecorder::PrintingForecast(SystemState& state, std::string line) {
  return [&state, line](ProgressDisplay&) { state.files.PrintLine(kReportChannel, line); };
}

}  // namespace zephon::testing
