// The couple comparison of programs 7 and 8: the table of cross-aspects between the
// charts of the two partners of a pair; for program 7 then an interpretation from the
// ".cop" libraries and the compatibility score (reports/natal/couple_score.h).
//
// The dispatcher has computed both charts of the pair (currentRecord stands at the
// second) and the engine has appended their blocks to "grafo"; the orbs and weights
// come from "PREFEREN.cop" (record 2, else record 1). A "grafo" without two whole
// blocks, or a preference file without a readable record, is told to the operator and
// the report is left out; the listings before it stay.
#pragma once

#include <array>

#include "common/system_state.h"

namespace zephon {

// One partner's thirteen points by AspectPoint position (1 Sun .. 13 Pluto), degrees.
using CoupleChart = std::array<double, kAspectPointCount + 1>;

// Planets 1 (Sun) to 10 (Pluto) that stand on an angle of the chart: up to 3 degrees
// from the Ascendant or the Midheaven on either side, or up to 9 degrees before one;
// when none does, the same against the Descendant and the Lower Heaven.
std::array<bool, 11> AngularPlanets(const CoupleChart& chart);

void WriteCoupleReport(SystemState& state);

}  // namespace zephon
