#include "shell/long_job.h"

#include <memory>

#include "common/chart_exchange_set.h"
#include "common/file_channels.h"
#include "common/program_table.h"

namespace zephon {
namespace {

// The steps share one copy of the routines, which may outlive the caller's.
using Routines = std::shared_ptr<const ForecastRoutines>;

void AddGroupCharts(LongJob& job, SystemState& state, Routines routines) {
  for (int ordinal = 1; ordinal <= state.job.chartsPerSubject; ++ordinal) {
    job.push_back([&state, routines, ordinal](ProgressDisplay&) {
      state.job.chartOrdinal = ordinal;
      routines->computeChart();
      ++state.job.currentRecord;
    });
  }
}

// `passes` passes whatever the group's size: a group one chart short has its last chart
// computed again, silently, so that "grafo" always holds `passes` blocks.
void AddFixedGroupPasses(LongJob& job, SystemState& state, Routines routines, int passes) {
  for (int ordinal = 1; ordinal <= passes; ++ordinal) {
    job.push_back([&state, routines, ordinal, passes](ProgressDisplay&) {
      JobState& j = state.job;
      j.chartOrdinal = ordinal;
      const bool repeat = ordinal == passes && j.chartsPerSubject == passes - 1;
      if (repeat) {
        j.suppressListing = 1;
        --j.currentRecord;
      }
      routines->computeChart();
      ++j.currentRecord;
      if (repeat) j.suppressListing = 0;
    });
  }
}

}  // namespace

LongJob ForecastJob(SystemState& state, const ForecastRoutines& given) {
  const auto routines = std::make_shared<const ForecastRoutines>(given);
  const ProgramTraits& program = TraitsOf(state.job.programCode);
  LongJob job;
  if (program.dispatch != DispatchKind::Forecast) return job;
  if (program.fixedGroupPasses > 0) {
    AddFixedGroupPasses(job, state, routines, program.fixedGroupPasses);
  } else if (TakesChartGroups(program)) {
    AddGroupCharts(job, state, routines);
  } else {
    job.push_back([routines](ProgressDisplay&) { routines->computeChart(); });
  }
  if (TakesChartGroups(program)) {
    // The dispatcher's next step is then the first record of the next group.
    job.push_back([&state](ProgressDisplay&) { state.job.dispatchIndex = state.job.currentRecord - 1; });
  }
  job.push_back([routines](ProgressDisplay& display) {
    if (routines->generator) routines->generator(display);
  });
  job.push_back([&state, routines](ProgressDisplay&) {
    if (routines->showReport) routines->showReport();
    DiscardChartExchangeFile(state.files);
  });
  return job;
}

LongJob SteppedJob(std::function<std::optional<int>()> step) {
  return {[step = std::move(step)](ProgressDisplay& display) {
    while (const std::optional<int> percent = step()) display.ShowProgress(*percent);
  }};
}

void RunLongJob(const LongJob& job, ProgressDisplay& display) {
  for (const LongJobStep& step : job) step(display);
}

}  // namespace zephon
