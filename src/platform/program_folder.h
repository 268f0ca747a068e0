// The program folder: where the operator's archives, settings and reports live and
// where every file is opened by its bare name.
#pragma once

#include <filesystem>

namespace zephon::platform {

// $XDG_DATA_HOME/kalvix-zephon, or ~/.local/share/kalvix-zephon.
std::filesystem::path ProgramFolderPath();

// Creates `folder` when missing, copies into it every file of `shipped_data` that it
// does not hold yet (never overwriting: the operator's files stay as they are), and
// makes it the current folder. Throws std::filesystem::filesystem_error on failure.
void EnterProgramFolder(const std::filesystem::path& folder,
                        const std::filesystem::path& shipped_data);

}  // namespace zephon::platform
