// Whole golden files for listings, reports and plots.
#pragma once

#include <string>

namespace zephon::testing {

// Checks `actual` byte for byte against the file at `golden_path`, naming the first
// line that differs (as "<name> line n"); ZEPHON_UPDATE_GOLDEN=1 rewrites the golden
// file instead (look at what it shows first).
void CompareWithGoldenFile(const std::string& golden_path, const std::string& name, const std::string& actual);

}  // namespace zephon::testing
