/*
 * Moves the process into a new folder and points HOME at it, keeping the former values to restore;
 * both are process-wide, so tests sharing a process must run one after another.
 */
#include "temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace zephon::testing {
namespace fs = std::filesystem;

void TempFolderTest::SetUp() {
  previous_ = fs::current_path();
  std::random_device random;
  // Two random numbers keep test processes running side by side out of each other's folders.
  folder_ = fs::temp_directory_path() / ("zephon-test-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(folder_);
  fs::current_path(folder_);
  const char* home = std::getenv("HOME");
  // An unset HOME is remembered apart from an empty one, so that TearDown can unset it again.
  had_home_ = home != nullptr;
  previous_home_ = home ? home : "";
  setenv("HOME", folder_.c_str(), 1);
}

void TempFolderTest::TearDown() {
  if (had_home_)
    setenv("HOME", previous_home_.c_str(), 1);
  else
    unsetenv("HOME");
  // Leave the folder before removing it, or the process would be left in a deleted current folder.
  // The error code keeps a failed removal from throwing.
  fs::current_path(previous_);
  std::error_code error;
  fs::remove_all(folder_, error);
}

void TempFolderTest::LinkFiles(const fs::path& source, std::initializer_list<std::string_view> names) const {
  // A relative `source` would be resolved from the link's own folder, so pass an absolute one.
  for (std::string_view name : names) fs::create_symlink(source / name, folder_ / name);
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zephon::testing
