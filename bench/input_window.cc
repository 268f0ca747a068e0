// Opens the input window on the screen by itself, for a look at it before the menu
// exists or without going through it:
//   build/bench/input_window [program code] [natal] [solar] [lunar]
// (by default one natal chart of the personality portrait). CONTINUA closes the window.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/program_table.h"
#include "common/system_state.h"
#include "input/input_window.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_backend.h"
#include "shipped_data.h"

int main(int argc, char** argv) {
  auto number = [&](int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; };
  const int program_code = number(1, zephon::ProgramCode(zephon::MenuProgram::ProgChisei));
  const zephon::ChartCounts counts{number(2, 1), number(3, 0), number(4, 0), 0};
  return zephon::platform::qt::RunQtApplication(argc, argv, [&] {
    namespace fs = std::filesystem;
    zephon::platform::EnterProgramFolder(zephon::platform::ProgramFolderPath(),
                                         zephon::ShippedDataFolder(fs::read_symlink("/proc/self/exe")));
    zephon::SystemState state;
    state.job.programCode = program_code;
    state.counts = counts;
    state.counts.totalCharts = counts.natalCount + counts.solarReturnCount + counts.lunarReturnCount;
    zephon::Form4 window(state);
    window.hooks.acceptChart = [&window] { window.Unload(); };
    window.ShowModal();
  });
}
