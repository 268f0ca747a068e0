/*
 * Starts the program inside the Qt application: the program folder is entered first, then the
 * shared state is built and passed to the run.
 */
#include <filesystem>
#include <string>

#include "common/system_state.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_backend.h"
#include "run_program.h"
#include "shipped_data.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  return zephon::platform::qt::RunQtApplication(argc, argv, [] {
    // On Linux this link leads to the running executable, so the current directory plays no part
    // in finding the shipped data.
    const fs::path shipped = zephon::ShippedDataFolder(fs::read_symlink("/proc/self/exe"));
    try {
      zephon::platform::EnterProgramFolder(zephon::platform::ProgramFolderPath(), shipped);
    } catch (const fs::filesystem_error& error) {
      zephon::platform::FailFatally(std::string("Impossibile preparare la cartella del programma: ") + error.what());
    }
    zephon::SystemState state;
    // A report saved under a subject's name never replaces a file that came with the program.
    state.protectedFiles.AddFilesOf(shipped);
    zephon::RunProgram(state);
  });
}
