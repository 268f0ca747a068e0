// The point columns of a research row: for each of the thirteen chart points in listing
// order (stage 1 of the chart points) its listing text, printed as the point's line of the
// research listing and stored in its text column, and for the Sun to Pluto the longitude
// in its position column. The lunar node has its line and no column.
//
//   point      position column   text column
//   Sun        SOLE_POS          SOLE           .. Pluto   PLUTONE_POS   PLUTONE
//   node       -                 -
//   Midheaven  -                 MEDIOCIELO     Ascendant  -             ASCENDENTE
#pragma once

#include "common/chart_state.h"
#include "engine/chart_output.h"
#include "research/research_row.h"

namespace zephon {

// Sets ascInSign and mcInSign as the chart listing does.
void ListPointsToResearchRow(ChartState& chart, bool latitudes_withheld, const OutputChannel& listing,
                             ResearchRow& row);

}  // namespace zephon
