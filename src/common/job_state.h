// What the dispatcher and the progress windows hand to the programs: which record of
// the job file to work on, for which program.
#pragma once

namespace zephon {

struct JobState {
  int programCode = 0;       // MenuProgram code of the job, or of the record in hand
  int currentRecord = 1;     // "fileci" record that the engine and the reports read
  int dispatchIndex = 0;     // record at which the dispatcher's step began / last consumed
  int chartOrdinal = 0;      // ordinal within a forecast group, 1 = the natal chart
  int chartsPerSubject = 1;  // records of one forecast group
  int suppressListing = 0;   // 1: the engine and its listings print nothing
};

// Set by the chart-count dialog.
struct ChartCounts {
  int natalCount = 0;
  int solarReturnCount = 0;
  int lunarReturnCount = 0;
  int totalCharts = 0;  // at most 100 (doubled for the couple programs)
};

}  // namespace zephon
