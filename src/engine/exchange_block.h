// The chart exchange block: one chart appended to "grafo" for the programs that need
// several charts at once. 22 lines, CR LF:
//   1-5    natal chart: the record's second day, month, year as printed numbers (number
//          text and one blank), then two empty lines; a return: the Greenwich day,
//          month, year, hour and Fix(minute + 0.5) of the return, printed the same way
//   6-18   number texts of the longitudes in listing order (Sun .. Pluto, node,
//          Midheaven, Ascendant), no trailing blank
//   19-22  number texts of the unrounded cusps of houses 11, 12, 2 and 3
#pragma once

#include "common/chart_state.h"
#include "common/job_state.h"
#include "engine/chart_output.h"

namespace zephon {

// Whether the chart of job.currentRecord gets its block: by the program's exchangeBlock
// trait (common/program_table.h).
bool ExchangeBlockDue(const JobState& job);

void WriteNatalHead(const OutputChannel& exchange, double second_day, double second_month, double second_year);
void WriteReturnHead(const OutputChannel& exchange, const ReturnMoment& moment);

}  // namespace zephon
