// The separation columns of a research row: for every pair of chart points in aspect
// order (stage 2) but the lunar node's, the separation in whole degrees, whatever the
// orbs. The separation is cut before it is folded above 190 degrees (350.5 and 0.2 give
// 350, folded to 10). With the birth time unknown the Ascendant and the Midheaven take no
// part. Of the chart listing's aspect section only its empty lines are printed.
//
// Columns: the first point's code, "_", the second's ("SOLE_LUNA" .. "NETT_PLUTO"), from
// the names "Sole" .. "Plutone": the first four letters, and the first five letters
// (fewer for a shorter name), in capitals.
#pragma once

#include <string>

#include "common/chart_state.h"
#include "engine/chart_output.h"
#include "research/research_row.h"

namespace zephon {

// The column of the points at positions i < j of the aspect order (AspectPoint); -1 for a
// pair with the node.
int AspectColumn(int i, int j);

// "05", "47", "123" for a separation in whole degrees: two digits at least. Cutting to two
// characters lost the hundreds of half the pairs, so a separation of 100 or more keeps
// its three.
std::string SeparationText(double separation_deg);

void ListAspectsToResearchRow(const ChartState& chart, const OutputChannel& listing, ResearchRow& row);

}  // namespace zephon
