// The chart engine: computes the chart of the job record at currentRecord of "fileci"
// (a natal chart, a solar return or a lunar return), leaves it in state.chart, prints
// the listing on the report channel unless suppressListing is set, and appends the
// chart's exchange block to "grafo" for the programs that need several charts at once.
//
// Failures are told to the operator and no chart is made (state.chart keeps the last
// chart): a missing job record, numbers that no field can hold, a missing or short
// "dati.sys", a return that the search cannot find.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/system_state.h"
#include "engine/placidus.h"

namespace zephon {

// True when a chart was computed.
bool ComputeChart(SystemState& state);

// The same for a record already in hand (the research run feeds its own records);
// `record_number` only names the record in messages.
bool ComputeChartForRecord(SystemState& state, std::string_view record, int record_number);

// What the research run takes of a chart: the same computation step for step, without
// Lilith, Chiron and the Vertex, stopped after the positions. state.chart.chartPoints then
// holds stage 1 (listing order). With the listing on, the listing's head (and a return's
// line) is printed on the report channel; nothing is written to "grafo". Nothing is
// shown: a chart that cannot be made comes back with the message the operator would
// have been shown.
struct ChartPositions {
  bool latitudesWithheld = false;  // dates read from the century files (not the 1800s), or from 2000
  PlacidusCusps cusps;             // unrounded, as the cusp listing receives them
};
struct PositionsResult {
  std::optional<ChartPositions> value;  // nothing when the chart could not be made
  std::string error;                    // then: why, as the operator is told it
  explicit operator bool() const { return value.has_value(); }
  const ChartPositions& operator*() const { return *value; }
  const ChartPositions* operator->() const { return &*value; }
};
PositionsResult ComputeChartPositions(SystemState& state, std::string_view record, int record_number);

// The days the return search looks at before it gives up.
inline constexpr int kReturnSearchDayLimit = 400;
// The fastest daily motions of the Sun and the Moon, with a margin over their theories'
// (1.021 and 15.384 degrees a day from the year 1000 to 2200): the return search passes
// over the days that cannot reach the target.
inline constexpr double kSunFastestDailyMotion_deg = 1.1;
inline constexpr double kMoonFastestDailyMotion_deg = 16;

}  // namespace zephon
