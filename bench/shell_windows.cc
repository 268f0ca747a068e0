// Developers' harness: the shell's windows under a display, in a scratch folder, with
// a sample job record and report. Run from the build folder:
//   bench/shell_windows [folder]
// It shows, in turn, the count dialog, the progress window, the report viewer (TROVA,
// FILE and "?" on the PDF printer work as in the program) and the preferences window.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/preference_record.h"
#include "common/text_case.h"
#include "platform/files.h"
#include "platform/qt/qt_backend.h"
#include "shell/progress_window.h"
#include "shell/preferences_window.h"
#include "shell/chart_count_dialog.h"
#include "shell/report_viewer.h"

namespace {

namespace fs = std::filesystem;
using namespace zephon;

void WriteSampleJob(SystemState& state) {
  std::string record = "13 " + PadOrCut("Rossi Mario", 32) + PadOrCut("Roma", 30) + "S" +
                       "8  3  1960 9  5  7  ";
  record = PadOrCut(record, kChartRecordLength);
  state.files.Open(kJobChannel, "fileci", platform::OpenMode::Output);
  state.files.Print(kJobChannel, record);
  state.files.Close(kJobChannel);

  state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
  for (const char* line :
       {"**ORVANTIC**", "Soggetto: Rossi Mario", "Longitudini dei pianeti", "Sole       : 17 Pes 52",
        "Luna       :  3 Can 10", "**Nodo lunare: 12 Leo 40", "Il Sole in Pesci descrive una natura",
        "sensibile e ricettiva.", "++La Luna in Cancro rafforza il bisogno di protezione."}) {
    state.files.PrintLine(kReportChannel, line);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "zephon-shell-windows";
  fs::create_directories(folder);
  fs::copy_file(fs::path(ZEPHON_SOURCE_DATA_DIR) / "PREFEREN.INI", folder / "PREFEREN.INI",
                fs::copy_options::skip_existing);
  fs::current_path(folder);
  return platform::qt::RunQtApplication(argc, argv, [] {
    SystemState state;
    LoadPreferences(state.files, state.preferences);
    WriteSampleJob(state);
    state.job.programCode = 13;

    Form8 counts(state);
    counts.SetUpForProgram("C&HISEI?");
    counts.ShowModal();

    form19 progress(SteppedJob([step = 0]() mutable -> std::optional<int> {
      if (step == 20) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return ProgressPercent(++step, 20);
    }));
    progress.ShowModal();

    state.job.currentRecord = 1;
    ShowReportFile(state);

    Form7 preferences(state);
    preferences.ShowModal();
  });
}
