// The positions part of the chart listing, one line per chart point in listing order:
// degrees and minutes within the sign (the Sun and the Moon with seconds), the sign, a
// retrograde mark and, for the Moon and the planets, the ecliptic latitude. Reads
// stage 1 of the chart points, sets ascInSign and mcInSign and writes lines 6-18 of the
// exchange block.
#pragma once

#include <string>

#include "common/chart_state.h"
#include "engine/chart_output.h"

namespace zephon {

struct AngleParts {
  int signNumber = 1;       // 1 Aries .. 12 Pisces
  std::string degreeText;   // "05", "17", " 6" after a carry
  std::string minuteText;   // "07", "60", " 0" after a carry
  std::string latitudeText; // "-01  02", minutes of 60 carried ("-01  00")
};
// k is the listing index of the point (1 Sun, 2 Moon: no carry of 60 minutes).
AngleParts FormatAngleParts(double value_deg, int k);

// Sign texts " in Ariete      " .. " in Pesci       ", 16 characters, index 1-12.
std::string SignText(int sign_number);

// The sign, 1 Aries .. 12 Pisces, of a finite angle in whole degrees: 360 is in Aries,
// and so is every further turn.
int SignNumberOf(double whole_degrees);

// The line of listing point k (1 Sun .. 13 Ascendant, stage 1) after its label: degrees,
// minutes (and seconds), the sign, the retrograde mark and the latitude, 50 to 53
// characters; and the point's place within its sign (degrees + minutes / 100).
struct PointListing {
  std::string text;
  double inSign = 0;
};
PointListing MakePointListing(const ChartState& chart, int k, bool latitudes_withheld);

void ListPositions(const ChartOutput& output, ChartState& chart, bool latitudes_withheld);

// Turns the chart points from stage 1 (listing order) into stage 2 (aspect order, with
// the copy in planet order): the chart computation calls it right after the listing.
void ReorderChartPoints(ChartState& chart);

}  // namespace zephon
