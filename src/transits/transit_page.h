// One page of the transit graph as both the window and the printer show it: the rows
// that follow TransitGraphState::transitRow, up to 18 drawn rows, each with its ticks,
// over the year or the month the state names. The window's page and the printed page
// are drawn from the same composition, so they always agree.
#pragma once

#include <string>
#include <vector>

#include "common/system_state.h"
#include "transits/transit_rows.h"
#include "transits/transit_scan.h"

namespace zephon {

struct TransitPageRow {
  int rowNumber = 0;  // 1 to 324
  TransitRow row;
  std::vector<TransitTick> ticks;
};

struct TransitPage {
  // "Per ROSSI MARIA Nato a MILANO il  9 / 5 / 1985 per l'anno 2024" (or "... per
  // marzo 2024" in the month view).
  std::string subjectLine;
  bool monthView = false;
  TransitPeriod period;
  TransitMonthTable monthTable{};
  std::vector<TransitPageRow> rows;
  bool rowsRanOut = false;  // the graph ended on this page (fewer than 18 rows, or none)
  std::string message;      // what the operator is told when the page cannot be drawn
};

// Composes the page that follows graph.transitRow from the orbs of "PREFETRA.INI", the
// job record at job.currentRecord (which also sets programCode and timeUnknown, as the
// record says) and "effe.dat"; rows of a body without an orb are passed over. The page
// begins (BeginTransitPage) and transitRow moves to its last row, or to 324 when the
// rows run out. When "effe.dat" lacks a day of the period the page has no rows, the
// message names the day and the graph is finished.
TransitPage ComposeTransitPage(SystemState& state);

// The subject line's start: "Per " name " Nato a " birthplace " il " day " /" month
// " /" year, each number after a blank.
std::string TransitSubjectText(const std::string& record);

}  // namespace zephon
