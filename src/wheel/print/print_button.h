// The chart window's print button: the wheel on show goes to the chart printer.
#pragma once

#include <functional>

#include "common/system_state.h"
#include "wheel/print/printed_wheels.h"

namespace zephon {

// One-chart programs print state.chart, plain or house-band by singleWheelStyle
// (any other style prints nothing), without computing it again. The two-chart
// program computes the pair's first chart (currentRecord - 1, listing into "LIST1")
// and prints it on the left, then the second (currentRecord, listing into "LIST") on
// the right, by pairWheelStyle; then the report channel is closed and "grafo" emptied
// and deleted. currentRecord ends where it began.
//
// Whatever fails, no document stays open and the printer is left in portrait: a chart
// that cannot be computed stops the page (the engine has told the operator), and an
// exception (a failing printer) ends what was begun and passes on to the caller.
void PrintChartWindowWheel(SystemState& state, const ViewerTitles& viewerTitles);

}  // namespace zephon
