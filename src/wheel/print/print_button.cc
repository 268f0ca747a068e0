#include "wheel/print/print_button.h"

#include <string_view>

#include "common/file_channels.h"
#include "common/program_table.h"
#include "common/show_messages.h"
#include "engine/compute_chart.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "wheel/print/chart_page.h"

namespace zephon {

namespace {

// The pair's two calls with the chart computation before each; false when a chart
// could not be computed or a call printed nothing.
bool PrintPair(SystemState& state, const ViewerTitles& viewerTitles) {
  const bool plain = state.chartWindow.pairWheelStyle == 1;
  const auto print_side = [&](int side) {
    return plain ? PrintDoublePlainWheel(state, side) : PrintDoubleHouseBandWheel(state, side, viewerTitles);
  };
  const int second_record = state.job.currentRecord;
  state.job.currentRecord = second_record - 1;
  OpenReportFile(state.files, kFirstChartListingName);
  const bool left_printed = TellOperator(ComputeChart(state)) && print_side(1);
  state.job.currentRecord = second_record;
  OpenReportFile(state.files);
  // The second chart is computed whatever became of the first, so that its listing
  // and the chart on show are the window's again.
  const bool second_computed = TellOperator(ComputeChart(state));
  return left_printed && second_computed && print_side(2);
}

}  // namespace

void PrintChartWindowWheel(SystemState& state, const ViewerTitles& viewerTitles) {
  const int current_record = state.job.currentRecord;
  const bool pair = ShowsChartPairs(TraitsOf(state.job.programCode));
  const auto finish_pair = [&] {
    state.job.currentRecord = current_record;
    state.files.Close(kReportChannel);
    DiscardChartExchangeFile(state.files);
  };
  try {
    if (pair) {
      if (!PrintPair(state, viewerTitles)) AbandonChartPage(platform::CurrentPrinter());
      finish_pair();
    } else if (state.chartWindow.singleWheelStyle == 0) {
      PrintPlainWheel(state);
    } else if (state.chartWindow.singleWheelStyle == 1) {
      PrintHouseBandWheel(state);
    }
  } catch (...) {
    // The failure goes on to the window's caller; the printer is left as it was found.
    AbandonChartPage(platform::CurrentPrinter());
    if (pair) finish_pair();
    throw;
  }
}

}  // namespace zephon
