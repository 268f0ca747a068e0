// The esoteric portrait of program 12: six lines with the Part of Fortune, the Vertex,
// Lilith, Chiron and the two nodes in sign, degrees and minutes, then 37 sections of
// the library "ESOTERICO.TXT" chosen by the signs and houses of fifteen points (the ten
// planets, the North Node, Chiron, the Vertex, the Part of Fortune and Lilith), the
// planets on the angles, the stelliums and the aspects. Seeds the variant generator
// from the clock first and draws three variants.
#pragma once

#include <string>

#include "common/system_state.h"

namespace zephon {

// "05 Gradi 59' in Toro" for 35.99: the whole degrees within the sign and the whole
// minutes (truncated, never rounded up), two digits each, and the sign's name. A
// longitude of 360 is 0 degrees Ariete. For longitudes from 0 up to 360.
std::string FormatLongitudeInSign(double longitude_deg);

// The Part of Fortune, [0, 360]: by day the Ascendant + Moon - Sun, by night (the Sun
// strictly between the Ascendant and the Descendant, going through the signs) the
// Ascendant + Sun - Moon. A Sun on the Ascendant or the Descendant counts as day.
double ComputePartOfFortune(double sun_deg, double moon_deg, double ascendant_deg);

// Prints the portrait of the chart of job.currentRecord, just computed into state.chart
// with Lilith and Chiron, on the report channel after the listing. Leaves
// chart.chironLongitude as its absolute value.
void WriteEsotericReport(SystemState& state);

}  // namespace zephon
