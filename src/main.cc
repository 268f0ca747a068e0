#include <cstdio>
#include <filesystem>

#include "platform/program_folder.h"
#include "shipped_data.h"

int main() {
  namespace fs = std::filesystem;
  try {
    zephon::platform::EnterProgramFolder(zephon::platform::ProgramFolderPath(),
                                         zephon::ShippedDataFolder(fs::read_symlink("/proc/self/exe")));
  } catch (const fs::filesystem_error& error) {
    std::fprintf(stderr, "Impossibile preparare la cartella del programma: %s\n", error.what());
    return 1;
  }
  std::printf("KALVIX ZEPHON: cartella del programma %s\n", fs::current_path().c_str());
  return 0;
}
