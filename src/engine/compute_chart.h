// The chart engine: computes the chart of the job record at currentRecord of "fileci"
// (a natal chart, a solar return or a lunar return), leaves it in state.chart, prints
// the listing on the report channel unless suppressListing is set, and appends the
// chart's exchange block to "grafo" for the programs that need several charts at once.
//
// Time scales: the Sun, the Moon and the planets (and the return search that samples
// them) run at Terrestrial Time, the Greenwich moment plus Delta T (engine/delta_t.h);
// the sidereal time, the angles and houses, the node, Lilith, Chiron and the century
// files before 1900 take the Greenwich moment, Universal Time, as it is.
//
// Nothing is shown from here: what the operator is to be told comes back in the
// result as ready Italian text, in the order it arose (result.Messages()).
// - A failure makes no chart (state.chart keeps the last chart): a missing job
//   record, numbers that no field can hold, a missing or short "dati.sys", a return
//   that the search cannot find, a listing or "grafo" that cannot be written.
// - A notice leaves the chart made: a missing "KKK.sys", or one without the chart's
//   date, leaves Chiron out of the esoteric program's chart (chironMissing).
#pragma once

#include <functional>
#include <string_view>

#include "common/orbital_elements_table.h"
#include "common/system_state.h"
#include "engine/chart_output.h"
#include "engine/engine_result.h"
#include "engine/placidus.h"

namespace zephon {

// The chart computed: state.chart, where every later reader finds it.
using ChartResult = EngineResult<std::reference_wrapper<const ChartState>>;

ChartResult ComputeChart(SystemState& state);

// The same for a record already in hand (the research run feeds its own records);
// `record_number` only names the record in messages.
ChartResult ComputeChartForRecord(SystemState& state, std::string_view record, int record_number);

// What the research run takes of a chart: the same computation step for step, without
// Lilith, Chiron and the Vertex, stopped after the positions. state.chart.chartPoints then
// holds stage 1 (listing order). The run reads "dati.sys" once for all its subjects
// (`elements`); the listing's head (and a return's line) goes to `listing` (which throws
// FileError only if it is a file that cannot be written), nothing to "grafo".
struct ChartPositions {
  bool latitudesWithheld = false;  // dates read from the century files (not the 1800s), or from 2000
  IntermediateCusps cusps;         // unrounded, as the cusp listing receives them
};
using PositionsResult = EngineResult<ChartPositions>;
PositionsResult ComputeChartPositions(SystemState& state, std::string_view record, int record_number,
                                      const OrbitalElementsTable& elements, const OutputChannel& listing);

// The days the return search looks at before it gives up.
inline constexpr int kReturnSearchDayLimit = 400;
// The fastest daily motions of the Sun and the Moon, with a margin over their theories'
// (1.021 and 15.384 degrees a day from the year 1000 to 2200): the return search passes
// over the days that cannot reach the target.
inline constexpr double kSunFastestDailyMotion_deg = 1.1;
inline constexpr double kMoonFastestDailyMotion_deg = 16;

}  // namespace zephon
