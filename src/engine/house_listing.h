// The house part of the chart listing. ListHouseCusps writes the four computed cusps
// to the exchange block (lines 19-22), completes houseCusps 1-12 (the exact Midheaven
// and Ascendant at 1 and 4, every other cusp rounded up to a whole degree) and prints
// them under the heading of the house system they come from: kPlacidusHeading, or, when
// the Placidus cusps could not be computed (beyond the polar circles), kPorphyryHeading
// with kPorphyryFallbackLine under the cusps; ListBodiesInHouses sets the copies 13-15
// and prints the house of each body.
#pragma once

#include <array>
#include <string>

#include "common/chart_state.h"
#include "common/preferences.h"
#include "engine/chart_output.h"
#include "engine/placidus.h"

namespace zephon {

struct CuspText {
  double rounded = 0;       // Ceiling of the cusp
  std::string degreeText;   // two digits within the sign
  int signNumber = 1;
};
CuspText MakeCuspText(double cusp_deg);

inline constexpr const char* kPlacidusHeading = "Domificazione Placidus:";
inline constexpr const char* kPorphyryHeading = "Domificazione Porfirio:";
inline constexpr const char* kPorphyryFallbackLine =
    "Case di Placido non calcolabili a questa latitudine: case di Porfirio";

void ListHouseCusps(const ChartOutput& output, ChartState& chart, const IntermediateCusps& cusps);

// The house (1-12) of a longitude already shifted by the house correction.
int HouseOf(double longitude_deg, const ChartState& chart);

// The house of each body of kPlanetOrder, its longitude shifted by the house
// correction; sets the cusp copies 13-15 that the search reads.
std::array<int, kPlanetOrder.size()> HousesOfBodies(ChartState& chart, const Preferences& preferences);

void ListBodiesInHouses(const OutputChannel& listing, ChartState& chart, const Preferences& preferences);

}  // namespace zephon
