// Stand-ins for the routines of other parts that the dispatcher calls: an engine that
// prints one line per chart into "LIST", a viewer that records each report shown, and
// one stand-in for every routine the program table names.
#pragma once

#include <functional>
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

// A short name for each routine, as the stand-ins record their calls ("month forecast").
std::string RoutineName(ProgramRoutine routine);

// Makes the stand-in of one routine.
struct RoutineFakes {
  std::function<std::function<void()>(ProgramRoutine)> report;
  std::function<std::function<void(ProgressDisplay&)>(ProgramRoutine)> forecast;
  std::function<std::function<void()>(ProgramRoutine)> window;
};

// Binds a stand-in for every routine that a row of the program table names, in the map
// from which its row's kind runs it: a row that changes kind takes its stand-in along.
void BindTableRoutines(ShellServices& services, const RoutineFakes& fakes);

}  // namespace zephon::testing
