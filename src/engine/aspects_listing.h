// The aspects part of the chart listing: for each first point in aspect order, its
// aspects within the preference orbs to the points after it, two to a line. Reads
// stage 2 of the chart points; keeps nothing. Separations are folded at 190 degrees,
// not 180, so an opposition from 180 to 190 degrees is printed unfolded.
#pragma once

#include <optional>

#include "common/chart_state.h"
#include "common/preferences.h"
#include "engine/chart_output.h"

namespace zephon {

// Index 0-8 of the aspect found for the separation of points i and j (aspect order),
// in the order of trial: conjunction, semisextile, semisquare, sextile, square, trine,
// sesquiquadrate, opposition, quincunx; nothing when none is within its orb.
std::optional<int> ClassifyAspect(double separation_deg, int i, int j, const Preferences& preferences);

void ListAspects(const OutputChannel& listing, const ChartState& chart, const Preferences& preferences);

}  // namespace zephon
