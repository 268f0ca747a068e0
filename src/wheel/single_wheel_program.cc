#include "wheel/single_wheel_program.h"

#include "common/file_channels.h"
#include "common/program_table.h"
#include "common/show_messages.h"
#include "engine/compute_chart.h"
#include "platform/files.h"
#include "wheel/single_wheel.h"

namespace zephon {

void ShowSingleWheel(SystemState& state, const ChartWindowHooks& hooks) {
  Form3 window(state, hooks);
  DrawPlainWheel(state, window);
  window.ShowModal();
}

void RunSingleWheelProgram(SystemState& state, const ChartWindowHooks& hooks) {
  ChartWindowState& view = state.chartWindow;
  if (IsProgram(state.job.programCode, MenuProgram::ProgVideo)) {
    if (TellOperator(ComputeChart(state))) ShowSingleWheel(state, hooks);
    return;
  }
  do {
    OpenReportFile(state.files);
    view.redrawRequest = 0;
    if (!TellOperator(ComputeChart(state))) break;
    ShowSingleWheel(state, hooks);
  } while (view.redrawRequest == 1);
  view.redrawRequest = 0;
}

}  // namespace zephon
