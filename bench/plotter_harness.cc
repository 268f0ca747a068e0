// Developers' harness and benchmark of program 3, the plotter files. Run with no
// arguments in a folder holding "fileci" and the data files ("dati.sys", "dati3.sys",
// "dati4.sys", "PREFEREN.INI"): the job runs through the dispatcher as after the input
// window, headless, and every chart of it becomes a ".plt" file in the folder. Message
// boxes are printed on stderr and answered OK. Prints "N plots, X ms per plot".
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/preference_record.h"
#include "platform/files.h"
#include "printing_backend.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"

int main() {
  using namespace zephon;
  if (!platform::FileExists(kJobFileName)) {
    std::fprintf(stderr, "Manca il file \"fileci\" nella cartella corrente.\n");
    return 1;
  }
  platform::InstallBackend(std::make_shared<bench::PrintingBackend>());
  SystemState state;
  LoadPreferences(state.files, state.preferences);
  state.files.Open(kReportChannel, kReportFileName, platform::OpenMode::Output);
  ShellContext shell{state, MakeDefaultServices(state), {}};
  int plots = 0;
  const auto plot = shell.services.plotChartHpgl;
  shell.services.plotChartHpgl = [&plots, plot] {
    std::optional<std::string> written = plot();
    if (written) ++plots;
    return written;
  };
  const auto start = std::chrono::steady_clock::now();
  DispatchJob(shell);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  state.files.CloseAll();
  std::printf("%d plots, %.2f ms per plot\n", plots, plots > 0 ? ms / plots : 0.0);
  return 0;
}
