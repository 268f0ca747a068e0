// Lines of a text file written with CR LF, and a check of a run of them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zephon::testing {

inline std::vector<std::string> SplitCrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t end = text.find("\r\n", p);
    lines.push_back(text.substr(p, end - p));
    if (end == std::string::npos) break;
    p = end + 2;
  }
  return lines;
}

// lines[first], lines[first + 1] ... are the expected ones.
inline void ExpectLinesFrom(const std::vector<std::string>& lines, std::size_t first,
                            const std::vector<std::string>& expected) {
  ASSERT_GE(lines.size(), first + expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(lines[first + k], expected[k]) << "line " << first + k;
}

}  // namespace zephon::testing
