// Where the files that come with the program are found: the source tree's data/
// when the program runs from its build folder, else the installed share folder.
#pragma once

#include <filesystem>

namespace zephon {
std::filesystem::path ShippedDataFolder(const std::filesystem::path& executable);
}
