// The two-chart program's wheels: two charts side by side in the chart window, in a
// plain or a house-band style, each with its header lines and its own aspect lines.
//
// One pair takes two calls in a fixed order. pairSide 1 (the left wheel) comes right
// after the engine has computed the pair's first record (currentRecord): it makes a
// fresh chart window, lays it out, tiles its background, draws the left wheel and
// returns. Any other pairSide (the right wheel) comes after the engine has computed
// the next record: it draws into the same window, shows the time and place buttons,
// and shows the window modally, returning when the operator has closed it (a button
// may have set redrawRequest, and pairWheelStyle, for the dispatcher).
//
// Drawing units: square units, 800 across the window for the plain style and 950 for
// the house-band style; the wheels' centres are at 2/7 and 5/7 of the width, halfway
// down. The Midheaven's whole degree points up, or 0 Aries left when the birth time is
// unknown.
#pragma once

#include <functional>
#include <memory>

#include "common/system_state.h"
#include "wheel/chart_window.h"

namespace zephon {

// The chart window between the two calls of one pair.
struct PairChartWindow {
  ChartWindowHooks hooks;
  std::unique_ptr<Form3> window;
};

// Zodiac ring with the signs, cusp ticks with the doubled axes and the Ascendant and
// Midheaven readouts, bodies stacked outwards where they crowd, aspect lines ending on
// the inner ring.
void DrawDoublePlainWheel(SystemState& state, PairChartWindow& pair, int pairSide);

// The houses as a numbered band round the centre, bodies on their circle with their
// glyphs fanned apart, the zodiac ring outside with cusp ticks and cusp degrees.
void DrawDoubleHouseBandWheel(SystemState& state, PairChartWindow& pair, int pairSide);

// The two routines the dispatcher calls with 1 and then 2, bound to one shared window.
struct PairWheelDrawers {
  std::function<void(int pairSide)> drawDoublePlainWheel;
  std::function<void(int pairSide)> drawDoubleHouseBandWheel;
};
PairWheelDrawers MakePairWheelDrawers(SystemState& state, ChartWindowHooks hooks);

}  // namespace zephon
