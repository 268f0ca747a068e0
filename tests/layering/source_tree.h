// The files of src/ as the layering tests read them: every header and source, named
// from src/ ("wheel/print/chart_page.h"), in a fixed order.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zephon::testing {

inline std::vector<std::string> SourceFiles() {
  const std::filesystem::path root = ZEPHON_SOURCE_DIR;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".h" || extension == ".cc") files.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The text of `path`, named from src/.
inline std::string ReadSource(const std::string& path) {
  std::ifstream in(std::filesystem::path(ZEPHON_SOURCE_DIR) / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zephon::testing
