// The one-chart wheel in the chart window, in its two styles. Both clear the window,
// lay out its controls for the program of the record, draw the chart that the engine
// has just computed (state.chart) for job record dispatchIndex, and set
// programCode and the chart's timeUnknown from that record. Neither shows the window.
//
// Drawing units: the window's drawing area is 640 units across with square units; the
// wheel's centre is at (320, half the height). The Midheaven's whole degree points
// up, or 0 Aries left when the birth time is unknown.
#pragma once

#include "common/system_state.h"

namespace zephon {

class Form3;

// The plain style: zodiac ring with the signs, cusp ticks with the doubled axes and
// the Ascendant and Midheaven readouts, bodies stacked outwards where they crowd,
// aspect lines ending on the inner ring.
void DrawPlainWheel(SystemState& state, Form3& window);

// The house-band style: the houses as a band round the centre, bodies on their circle
// with their glyphs fanned apart, the zodiac band outside, cusp ticks with degree
// labels and the angles labelled.
void DrawHouseBandWheel(SystemState& state, Form3& window);

}  // namespace zephon
