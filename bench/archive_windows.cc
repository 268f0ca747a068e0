// Opens the archive windows on the screen by themselves, for a look at them before the
// menu and the chart window exist or without going through them:
//   build/bench/archive_windows places         the place list
//   build/bench/archive_windows subjects       the subject list and its import
//   build/bench/archive_windows input          the input window with its R and M buttons
//   build/bench/archive_windows newplace MODE  the new-place window (MODE 1, 2 or 3) over
//                                              a sample chart written as record 1 of "fileci"
// Everything works on the files of the program folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/input_archive_buttons.h"
#include "archives/new_place_window.h"
#include "archives/place_list_window.h"
#include "archives/subject_list_window.h"
#include "common/file_channels.h"
#include "common/system_state.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_backend.h"
#include "shipped_data.h"

namespace {

void WriteSampleChart(zephon::SystemState& state) {
  const std::string record =
      "  4Mario Rossi                     Milano                         5  6  1975 10 30 0  "
      "-1.00   -0.37   45.28   ";
  state.files.Open(zephon::kJobChannel, "fileci", zephon::platform::OpenMode::Random, 175);
  state.files.Put(zephon::kJobChannel, 1, record);
  state.files.Close(zephon::kJobChannel);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "places";
  const int mode = argc > 2 ? std::atoi(argv[2]) : 1;
  return zephon::platform::qt::RunQtApplication(argc, argv, [&] {
    namespace fs = std::filesystem;
    zephon::platform::EnterProgramFolder(zephon::platform::ProgramFolderPath(),
                                         zephon::ShippedDataFolder(fs::read_symlink("/proc/self/exe")));
    zephon::SystemState state;
    if (which == "subjects") {
      zephon::Form5 window(state);
      window.ShowModal();
    } else if (which == "input") {
      state.job.programCode = 13;
      state.counts = {1, 0, 0, 1};
      zephon::Form4 window(state);
      zephon::ConnectArchiveButtons(window, state);
      window.hooks.acceptChart = [&window] { window.Unload(); };
      window.ShowModal();
    } else if (which == "newplace") {
      WriteSampleChart(state);
      state.job.programCode = 4;
      state.job.currentRecord = 1;
      int redraw_request = 0;
      zephon::Form10 window(state, mode, redraw_request);
      window.ShowModal();
    } else {
      zephon::Form6 window(state);
      window.ShowModal();
    }
  });
}
