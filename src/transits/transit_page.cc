/*
 * Composes a transit page by walking the graph's rows from the shared transitRow onwards, scanning
 * each row that has an orb against the period's days until the page is full or the rows end.
 * Because the position lives in the state, successive calls yield successive pages.
 */
#include "transits/transit_page.h"

#include "common/chart_record.h"
#include "common/italian_names.h"
#include "common/number_text.h"
#include "transits/transit_preference_record.h"
#include "wheel/print/chart_page.h"
#include "wheel/wheel_header.h"

namespace zephon {

std::string TransitSubjectText(const std::string& record) {
  namespace f = chart_record;
  return "Per " + SubjectName(record) + " Nato a " + Birthplace(record) + " il " +
         NumberText(FieldNumber(record, f::kDay)) + " /" + NumberText(FieldNumber(record, f::kMonth)) + " /" +
         NumberText(FieldNumber(record, f::kYear));
}

TransitPage ComposeTransitPage(SystemState& state) {
  TransitGraphState& graph = state.transitGraph;
  TransitPage page;
  const TransitOrbs orbs = LoadTransitOrbs(state.files);
  const std::string record = ReadHeaderRecord(state, state.job.currentRecord);
  page.monthTable = MakeTransitMonthTable(graph.workYear);
  page.period = ComputeTransitPeriod(graph);
  page.monthView = graph.zoomView != 0;
  page.subjectLine = TransitSubjectText(record) +
                     (page.monthView ? " per " + std::string(MonthName(graph.zoomMonth)) : std::string(" per l'anno")) +
                     NumberText(graph.workYear);
  BeginTransitPage(graph);

  // The days are read once for the whole period and serve all row scans of the page.
  const TransitDays days = ReadTransitDays(state.files, page.period);
  if (!days.ok()) {
    page.message = days.missingDayMessage;
    page.rowsRanOut = true;
    graph.transitRow = kTransitRows;
    return page;
  }
  while (graph.transitRow < kTransitRows) {
    // The counter moves before the row is judged, so a row passed over is used up as well: from
    // 18, the first row tried is 19.
    const int k = ++graph.transitRow;
    const TransitRow row = DecodeTransitRow(k);
    if (orbs.transitPlanetOrbs[static_cast<std::size_t>(row.transitPlanet)] < 0) continue;
    const double natal_deg = graph.natalPoints[static_cast<std::size_t>(row.natalIndex)];
    page.rows.push_back({k, row, ScanTransitRow(row, ComputeEffectiveOrbs(orbs, row.transitPlanet), natal_deg, days)});
    // A full page returns with rowsRanOut still false, even if its last row is 324; the next call
    // then yields an empty page with the flag set.
    if (static_cast<int>(page.rows.size()) == kTransitRowsPerPage) return page;
  }
  page.rowsRanOut = true;
  return page;
}

}  // namespace zephon
