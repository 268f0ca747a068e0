// The medical report of program 17: the chart read for health from the ".MED"
// libraries, with the fixed lines of the sixth house and one line composed from the sign
// of Mars. No random choice.
#pragma once

#include "common/system_state.h"

namespace zephon {

// Prints the report of the chart of job.currentRecord, just computed into state.chart,
// on the report channel after the listing.
void WriteMedicalReport(SystemState& state);

}  // namespace zephon
