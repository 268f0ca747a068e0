// The chart window of the one-chart wheel programs: the chart just computed, drawn
// and shown. The dispatcher runs it once (ProgVideo) or again after each redraw the
// window asks for (shell/dispatch_job.h).
#pragma once

#include "common/system_state.h"
#include "wheel/chart_window.h"

namespace zephon {

// Draws the chart just computed, in the plain style (singleWheelStyle 0), into a fresh
// chart window and shows it modally.
void ShowSingleWheel(SystemState& state, const ChartWindowHooks& hooks);

}  // namespace zephon
