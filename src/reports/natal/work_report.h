// The work report of program 15: from the ".la1" libraries, the Sun and Ascendant, the
// planets standing on the angles, the tenth and sixth cusps, and each planet's sign,
// house and aspects. No fixed text and no random choice.
#pragma once

#include "common/system_state.h"

namespace zephon {

// Prints the report of the chart just computed into state.chart on the report channel,
// after the listing.
void WriteWorkReport(SystemState& state);

}  // namespace zephon
