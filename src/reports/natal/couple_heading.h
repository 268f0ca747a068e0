// Where a couple aspect paragraph lives and how it is headed: the library of the first
// partner's point, and the heading composed from that point, the aspect family and the
// second partner's point ("   SOLE IN CONGIUNZIONE ALL'ASCENDENTE"). The report prints the
// heading in place of the paragraph's line in capitals; the text generator writes the
// same library names and lines.
#pragma once

#include <string>

#include "common/chart_state.h"
#include "reports/natal/couple_score.h"

namespace zephon {

// "SoASASCI", "LuASASCI", ...: the library of the first partner's point.
std::string CoupleAspectLibrary(AspectPoint first);

std::string CoupleAspectHeading(AspectPoint first, AspectPoint second, AspectFamily family);

}  // namespace zephon
