// The house columns of a research row, after the separations.
//
// ListHouseCuspsToResearchRow stores the twelve cusps in whole degrees (cut, not
// rounded), from the cusps as the chart computation gave them, then does what the chart
// listing's cusp step does: prints the house section and rounds the cusps up in
// houseCusps. A stored cusp and the one the houses are found with can so differ by a
// degree (an 11th cusp at 45.3 is stored 45 and used as 46).
//
//   CASA01 Ascendant   CASA02 2nd   CASA03 3rd      CASA10 Midheaven  CASA11 11th  CASA12 12th
//   CASA04 .. CASA09: the opposites of CASA10, 11, 12, 01, 02, 03: whole degrees + 180,
//   less 360 above 360 (a Midheaven at 180.4 gives CASA04 360, not 0).
//
// ListBodiesInHousesToResearchRow finds the house of each body with the chart listing's
// search over the rounded cusps (its longitude shifted by the house correction) and
// stores it as "01" .. "12" in SOLE_CASA .. PLUT_CASA; the node's house has no column.
// It prints three empty lines and nothing of the listing's section.
#pragma once

#include "common/chart_state.h"
#include "common/preferences.h"
#include "engine/chart_output.h"
#include "engine/placidus.h"
#include "research/research_row.h"

namespace zephon {

// Over stage 2 of the chart points; `output` writes no exchange block.
void ListHouseCuspsToResearchRow(const ChartOutput& output, ChartState& chart, const IntermediateCusps& cusps,
                                 ResearchRow& row);

void ListBodiesInHousesToResearchRow(const OutputChannel& listing, ChartState& chart, const Preferences& preferences,
                                     ResearchRow& row);

}  // namespace zephon
