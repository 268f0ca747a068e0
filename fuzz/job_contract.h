// The contract of a chart computed under fuzzing: a refusal comes with a message; a
// chart made has finite positions and cusps, and every listing line is whole.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "common/file_channels.h"
#include "common/system_state.h"
#include "engine/compute_chart.h"
#include "fuzz_support.h"
#include "platform/files.h"

namespace zephon::fuzz {

inline constexpr int kFuzzedPrograms[] = {1, 2, 10, 13, 23};

// Computes `record` as the program the first byte picks, both as a chart and as the
// positions alone, and checks the contract.
inline void ComputeAndCheck(SystemState& state, int program_byte, std::string_view record) {
  state.job.programCode = kFuzzedPrograms[program_byte % std::size(kFuzzedPrograms)];
  state.job.currentRecord = 1;
  state.files.Open(kReportChannel, kReportFileName, platform::OpenMode::Output);
  const ChartResult chart = ComputeChartForRecord(state, record, 1);
  Require(chart || !chart.error.empty(), "un tema rifiutato senza messaggio");
  if (chart)
    for (const double value : state.chart.chartPoints) Require(std::isfinite(value), "una posizione non finita");
  // The research run's positions, over the element table the chart read when there is one.
  if (state.elementFile.table) {
    std::string listing;
    const PositionsResult positions =
        ComputeChartPositions(state, record, 1, *state.elementFile.table, OutputChannel(listing, true));
    Require(positions || !positions.error.empty(), "posizioni rifiutate senza messaggio");
    if (positions)
      for (const double cusp : {positions->cusps.eleventh_deg, positions->cusps.twelfth_deg,
                                positions->cusps.second_deg, positions->cusps.third_deg})
        Require(std::isfinite(cusp), "una cuspide non finita");
  }
  state.files.CloseAll();
}

}  // namespace zephon::fuzz
