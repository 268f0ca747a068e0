/*
 * Tells a run from the build folder from an installed one by comparing the two paths, and gives
 * the matching data folder.
 */
#include "shipped_data.h"

namespace zephon {
namespace fs = std::filesystem;

fs::path ShippedDataFolder(const fs::path& executable) {
  std::error_code error;
  const fs::path program = fs::weakly_canonical(executable, error);
  const fs::path build = fs::weakly_canonical(ZEPHON_BUILD_DIR, error);
  // Compares whole path components, so a sibling folder whose name merely begins like the build
  // folder's does not match.
  const auto [build_end, program_end] =
      std::mismatch(build.begin(), build.end(), program.begin(), program.end());
  if (build_end == build.end()) return ZEPHON_SOURCE_DATA_DIR;
  // Installed: <prefix>/bin/zephon beside <prefix>/share/kalvix-zephon.
  return program.parent_path().parent_path() / ZEPHON_INSTALLED_DATA_DIR;
}

}  // namespace zephon
