// The long jobs of the progress window: a list of steps run one after the other,
// each free to report its progress. The forecasts' steps are built here over the
// shared state from the routines handed in: the chart engine, the five forecast
// generators and the showing of the finished report.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/system_state.h"
#include "shell/progress.h"

namespace zephon {

using LongJobStep = std::function<void(ProgressDisplay&)>;
using LongJob = std::vector<LongJobStep>;

// What a forecast's steps run.
struct ForecastRoutines {
  // Required: computes record job.currentRecord (listing into "LIST" unless
  // job.suppressListing, its block appended to "grafo").
  std::function<void()> computeChart;
  // The forecast of the program, after the charts; may be left empty.
  std::function<void(ProgressDisplay&)> generator;
  // Closes "LIST", loads it into the report viewer and shows the viewer modally.
  std::function<void()> showReport;
};

// The steps of the forecast of job.programCode over the group that starts at
// job.currentRecord: its charts, its generator, the report, then "grafo" discarded.
// Nothing for a program that the dispatcher does not run as a forecast. The steps keep
// a copy of `routines` and a reference to `state`.
LongJob ForecastJob(SystemState& state, const ForecastRoutines& routines);

// A job driven by a step function that does one unit of work per call and returns
// the percentage done, or nothing once all is done (the filling of the archive
// lists): each percentage is shown before the next call.
LongJob SteppedJob(std::function<std::optional<int>()> step);

void RunLongJob(const LongJob& job, ProgressDisplay& display);

}  // namespace zephon
