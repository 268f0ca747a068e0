/*
 * Walks the chart points in listing order and gives each its line in the listing, its columns in
 * the research row, or both. One table, indexed by the same number as the listing order, says
 * which columns a point has. On the way the chart receives the in-sign values of the two angles.
 */
#include "research/point_columns.h"

#include <array>

#include "engine/positions_listing.h"

namespace zephon {
namespace {

// Marks a column the point does not have; it must be tested before the row is written.
constexpr int kNoColumn = -1;

struct PointColumns {
  int position;
  int text;
};

// By position in the listing order (ListingPoint), 1 Sun .. 13 Ascendant.
constexpr std::array<PointColumns, 14> kPointColumns = {{
    {kNoColumn, kNoColumn},
    {ResearchColumnIndex("SOLE_POS"), ResearchColumnIndex("SOLE")},
    {ResearchColumnIndex("LUNA_POS"), ResearchColumnIndex("LUNA")},
    {ResearchColumnIndex("MERCURIO_POS"), ResearchColumnIndex("MERCURIO")},
    {ResearchColumnIndex("VENERE_POS"), ResearchColumnIndex("VENERE")},
    {ResearchColumnIndex("MARTE_POS"), ResearchColumnIndex("MARTE")},
    {ResearchColumnIndex("GIOVE_POS"), ResearchColumnIndex("GIOVE")},
    {ResearchColumnIndex("SATURNO_POS"), ResearchColumnIndex("SATURNO")},
    {ResearchColumnIndex("URANO_POS"), ResearchColumnIndex("URANO")},
    {ResearchColumnIndex("NETTUNO_POS"), ResearchColumnIndex("NETTUNO")},
    {ResearchColumnIndex("PLUTONE_POS"), ResearchColumnIndex("PLUTONE")},
    {kNoColumn, kNoColumn},
    {kNoColumn, ResearchColumnIndex("MEDIOCIELO")},
    {kNoColumn, ResearchColumnIndex("ASCENDENTE")},
}};

}  // namespace

void ListPointsToResearchRow(ChartState& chart, bool latitudes_withheld, const OutputChannel& listing,
                             ResearchRow& row) {
  // Starts at 1 to match the listing order; entry 0 of the table is a filler that keeps k usable
  // as the index.
  for (int k = 1; k <= 13; ++k) {
    const ListingPoint point = ListingPointAt(k);
    const PointColumns& columns = kPointColumns[static_cast<std::size_t>(k)];
    if (columns.position != kNoColumn)
      row.SetReal(columns.position, chart.chartPoints[chart_points::LongitudeSlot(point)]);
    PointListing listed = MakePointListing(chart, k, latitudes_withheld);
    if (point == ListingPoint::Ascendant) chart.ascInSign = listed.inSign;
    if (point == ListingPoint::Midheaven) chart.mcInSign = listed.inSign;
    listing.Line(listed.text);
    // The text is handed over by move, so this has to stay after the line is printed.
    if (columns.text != kNoColumn) row.SetText(columns.text, std::move(listed.text));
  }
}

}  // namespace zephon
