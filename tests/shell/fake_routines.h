// Stand-ins for the routines of other parts that the dispatcher calls: an engine that
// prints one line per chart into "LIST", and a viewer that records each report shown.
#pragma once

#include <string>
#include <vector>

#include "platform/headless.h"
#include "shell/shell_context.h"

namespace zephon::testing {

struct FakeJobRecorder {
  std::vector<int> computed;                        // currentRecord of each chart computed
  std::vector<std::vector<std::string>> viewers;    // the lines of each report shown

  // Sets the engine and the viewer of `shell`, and answers the viewer with CONTINUA.
  void Install(ShellContext& shell, platform::HeadlessBackend& backend);
  // A report routine that prints `line` into "LIST".
  static std::function<void()> PrintingReport(SystemState& state, std::string line);
  static std::function<void(ProgressDisplay&)> PrintingForecast(SystemState& state, std::string line);
};

}  // namespace zephon::testing
