// The heading of a couple aspect paragraph, composed from the first partner's point, the
// aspect family and the second partner's point: "   SOLE IN CONGIUNZIONE ALL'ASCENDENTE".
// The report prints it in place of the paragraph's line in capitals, and the text
// generator writes the same line there.
#pragma once

#include <string>

#include "common/chart_state.h"
#include "reports/natal/couple_score.h"

namespace zephon {

std::string CoupleAspectHeading(AspectPoint first, AspectPoint second, AspectFamily family);

}  // namespace zephon
