// The aesthetic report of program 16: from the ".es1" libraries, the Sun and Ascendant
// with their elements, the Moon and Venus, the planets on the angles, the planets in
// the first, sixth and twelfth houses and the aspects, judged on whole-degree positions.
// Its one random choice continues the run's sequence without seeding.
#pragma once

#include "common/system_state.h"

namespace zephon {

// Prints the report of the chart just computed into state.chart on the report channel,
// after the listing.
void WriteAestheticReport(SystemState& state);

}  // namespace zephon
