/*
 * Fills the house columns of a research row in two steps that share the chart. The cusps come
 * first, because the second step searches the houses over the rounded cusps that ListHouseCusps
 * leaves in the chart. Columns are found by name, and the row receives whole degrees for cusps and
 * two-character texts for bodies.
 */
#include "research/house_columns.h"

#include <array>
#include <utility>

#include "common/numeric.h"
#include "engine/house_listing.h"

namespace zephon {
namespace {

long long WholeDegrees(double longitude_deg) { return static_cast<long long>(Fix(longitude_deg)); }

// The sum wraps only above 360: a cusp at 200.7 is cut to 200, gives 380 and is stored as 20.
long long OppositeDegrees(double longitude_deg) {
  const long long opposite = WholeDegrees(longitude_deg) + 180;
  return opposite > 360 ? opposite - 360 : opposite;
}

// Sun .. Pluto in the planet order (kPlanetOrder), as their houses are searched.
constexpr std::array<int, 10> kBodyHouseColumns = {
    ResearchColumnIndex("SOLE_CASA"), ResearchColumnIndex("LUNA_CASA"), ResearchColumnIndex("MERC_CASA"),
    ResearchColumnIndex("VENE_CASA"), ResearchColumnIndex("MART_CASA"), ResearchColumnIndex("GIOV_CASA"),
    ResearchColumnIndex("SATU_CASA"), ResearchColumnIndex("URAN_CASA"), ResearchColumnIndex("NETT_CASA"),
    ResearchColumnIndex("PLUT_CASA")};

}  // namespace

void ListHouseCuspsToResearchRow(const ChartOutput& output, ChartState& chart, const IntermediateCusps& cusps,
                                 ResearchRow& row) {
  const double ascendant = chart.Longitude(AspectPoint::Ascendant);
  const double midheaven = chart.Longitude(AspectPoint::Midheaven);
  // Six cusps are given, the two angles and the 2nd, 3rd, 11th and 12th; the other six are derived
  // as their opposites.
  const std::pair<int, long long> houses[] = {
      {ResearchColumnIndex("CASA01"), WholeDegrees(ascendant)},
      {ResearchColumnIndex("CASA02"), WholeDegrees(cusps.second_deg)},
      {ResearchColumnIndex("CASA03"), WholeDegrees(cusps.third_deg)},
      {ResearchColumnIndex("CASA04"), OppositeDegrees(midheaven)},
      {ResearchColumnIndex("CASA05"), OppositeDegrees(cusps.eleventh_deg)},
      {ResearchColumnIndex("CASA06"), OppositeDegrees(cusps.twelfth_deg)},
      {ResearchColumnIndex("CASA07"), OppositeDegrees(ascendant)},
      {ResearchColumnIndex("CASA08"), OppositeDegrees(cusps.second_deg)},
      {ResearchColumnIndex("CASA09"), OppositeDegrees(cusps.third_deg)},
      {ResearchColumnIndex("CASA10"), WholeDegrees(midheaven)},
      {ResearchColumnIndex("CASA11"), WholeDegrees(cusps.eleventh_deg)},
      {ResearchColumnIndex("CASA12"), WholeDegrees(cusps.twelfth_deg)},
  };
  for (const auto& [column, degrees] : houses) row.SetInteger(column, degrees);
  ListHouseCusps(output, chart, cusps);
}

void ListBodiesInHousesToResearchRow(const OutputChannel& listing, ChartState& chart, const Preferences& preferences,
                                     ResearchRow& row) {
  const std::array<int, kPlanetOrder.size()> houses = HousesOfBodies(chart, preferences);
  // The loop runs over the columns, not over `houses`, which also has an entry for the node; both
  // follow the planet order, so one index serves both.
  for (std::size_t body = 0; body < kBodyHouseColumns.size(); ++body) {
    const int house = houses[body];
    // The leading zero keeps two characters: house 7 is "07", house 12 "12".
    row.SetText(kBodyHouseColumns[body], (house < 10 ? "0" : "") + std::to_string(house));
  }
  listing.Lines(3);
}

}  // namespace zephon
