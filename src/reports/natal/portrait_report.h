// The personality portrait of programs 13 (long form) and 14 (short form, which stops
// after the Moon): a greeting by name and the paragraphs of the ".CHI" libraries chosen
// by the chart, with a few fixed lines between the sections. Seeds the variant
// generator from the clock first, so each portrait draws its own variants.
#pragma once

#include "common/system_state.h"

namespace zephon {

// Prints the portrait of the chart of job.currentRecord, just computed into state.chart,
// on the report channel after the listing.
void WritePortraitReport(SystemState& state);

}  // namespace zephon
