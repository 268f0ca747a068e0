// The child report of program 18: a child's chart read for the parent, from the ".12"
// libraries and a fixed passage about the Moon. It draws its two variants without
// seeding the generator, continuing the run's sequence.
#pragma once

#include "common/system_state.h"

namespace zephon {

// Prints the report of the chart of job.currentRecord, just computed into state.chart,
// on the report channel after the listing.
void WriteChildReport(SystemState& state);

}  // namespace zephon
