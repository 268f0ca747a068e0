#include "platform/program_folder.h"

#include <cstdlib>

#include "platform/files.h"

namespace zephon::platform {
namespace fs = std::filesystem;

fs::path ProgramFolderPath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home) return fs::path(data_home) / "kalvix-zephon";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "kalvix-zephon";
}

void EnterProgramFolder(const fs::path& folder, const fs::path& shipped_data) {
  const fs::path source = fs::absolute(shipped_data);
  fs::create_directories(folder);
  fs::current_path(folder);
  std::error_code error;
  if (fs::is_directory(source, error)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
      if (!entry.is_regular_file()) continue;
      const fs::path name = entry.path().filename();
      if (name == "README.md") continue;
      // A file already there under another case is the operator's own copy.
      if (FileExists(name.string())) continue;
      fs::copy_file(entry.path(), folder / name, fs::copy_options::skip_existing);
    }
  }
}

}  // namespace zephon::platform
