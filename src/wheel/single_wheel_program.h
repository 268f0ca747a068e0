// The dispatcher's step for one job record of the one-chart wheel programs: 1 shows
// the chart once; 2 and 4 show it again, recomputed from the rewritten record, for as
// long as the chart window closes asking for it (a time shift, a new place).
#pragma once

#include "common/system_state.h"
#include "wheel/chart_window.h"

namespace zephon {

// Draws the chart just computed, in the plain style, into a fresh chart window and
// shows it modally.
void ShowSingleWheel(SystemState& state, const ChartWindowHooks& hooks);

// For the record at currentRecord (which is dispatchIndex): the redrawn-wheel programs
// (every one but ProgVideo) create "LIST" anew on the report channel before each pass. A chart the engine cannot
// compute (it has told the operator why) is not drawn, and the step ends.
void RunSingleWheelProgram(SystemState& state, const ChartWindowHooks& hooks);

}  // namespace zephon
