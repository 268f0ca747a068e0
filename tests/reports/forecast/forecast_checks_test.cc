#include "reports/forecast/forecast_checks.h"

#include <gtest/gtest.h>

#include <vector>

namespace zephon {
namespace {

class RecordingDisplay : public ProgressDisplay {
 public:
  void ShowProgress(int percent) override { shown.push_back(percent); }
  std::vector<int> shown;
};

// The progress window's display shows every percentage the forecast tells, in order,
// and the forecast works on the state it was bound to (the job of its subject group).
TEST(RunOnProgressDisplay, TheDisplayShowsWhatTheForecastTells) {
  SystemState state;
  state.job.currentRecord = 7;
  RecordingDisplay display;
  RunOnProgressDisplay(state, [](SystemState& job_state, const ForecastProgress& progress) {
    for (int percent : {0, 28, job_state.job.currentRecord, 100}) progress(percent);
    job_state.job.currentRecord = 11;
  })(display);
  EXPECT_EQ(display.shown, (std::vector<int>{0, 28, 7, 100}));
  EXPECT_EQ(state.job.currentRecord, 11);
}

}  // namespace
}  // namespace zephon
