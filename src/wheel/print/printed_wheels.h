// The chart wheels on paper: one chart or two side by side, in the plain or the
// house-band style, each on one landscape page of the chart printer with the rounded
// frame and a header read from the job record. They draw the chart in state.chart
// and load the glyph tables themselves.
//
// A pair takes two calls: pairSide 1 chooses the printer, sets up the page, draws the
// frame and the left chart and leaves the document open; the caller then computes the
// second chart; pairSide 2 draws the right chart and ends the document (any other
// value draws a right chart and leaves the document open).
//
// Each returns false when it printed nothing: no printer installed (the operator is
// told), or a later call of a pair without the page of a first call to draw on.
#pragma once

#include <functional>
#include <string>

#include "common/system_state.h"

namespace zephon {

// Receives the subject's name and the birth line of each chart of a printed
// house-band pair, for the report viewer's titles.
using ViewerTitles = std::function<void(const std::string& name, const std::string& birth_line)>;

// The chart of job record currentRecord, plain style, page units of 1/2.4 mm.
bool PrintPlainWheel(SystemState& state);
// The chart of job record dispatchIndex, house-band style, page units of 1/2.4 mm.
bool PrintHouseBandWheel(SystemState& state);
// Record currentRecord in the plain style, page units of 1/3 mm.
bool PrintDoublePlainWheel(SystemState& state, int pairSide);
// Record currentRecord in the house-band style, page units of 1/3.5 mm.
bool PrintDoubleHouseBandWheel(SystemState& state, int pairSide, const ViewerTitles& viewerTitles);

}  // namespace zephon
