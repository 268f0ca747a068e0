/*
 * Reads the golden file only after any rewriting of it, and goes looking for a differing line only
 * when the texts as a whole are unequal.
 */
#include "golden_file.h"

#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace zephon::testing {

void CompareWithGoldenFile(const std::string& golden_path, const std::string& name, const std::string& actual) {
  if (std::getenv("ZEPHON_UPDATE_GOLDEN")) WriteBytes(golden_path, actual);
  const std::string golden = ReadBytes(golden_path);
  // ASSERT leaves this function only: the line comparison is skipped, but the calling test runs
  // on.
  ASSERT_FALSE(golden.empty()) << "no golden file " << golden_path;
  if (actual == golden) return;
  std::istringstream got(actual), want(golden);
  std::string got_line, want_line;
  for (int line = 1; std::getline(want, want_line); ++line) {
    std::getline(got, got_line);
    if (got_line != want_line) {
      ADD_FAILURE() << name << " line " << line << ": expected " << want_line << ", got " << got_line;
      break;
    }
  }
  // Lines of `actual` beyond the end of the golden text are not seen by the loop; the sizes show
  // them.
  EXPECT_EQ(actual.size(), golden.size()) << name;
}

}  // namespace zephon::testing
