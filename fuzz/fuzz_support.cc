#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zephon::fuzz {
namespace {

std::filesystem::path& PrivateFolder() {
  static std::filesystem::path folder;
  return folder;
}

void RemovePrivateFolder() {
  std::error_code error;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), error);
  std::filesystem::remove_all(PrivateFolder(), error);
}

}  // namespace

void EnterPrivateFolder() {
  if (!PrivateFolder().empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "zephon-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  PrivateFolder() = pattern;
  std::filesystem::current_path(PrivateFolder());
  std::atexit(RemovePrivateFolder);
}

void Require(bool holds, std::string_view broken) {
  if (holds) return;
  std::fprintf(stderr, "Contratto violato: %.*s\n", static_cast<int>(broken.size()), broken.data());
  std::abort();
}

}  // namespace zephon::fuzz
