/*
 * Turns a step count into a whole percentage and its text for a progress display.
 */
#include "shell/progress.h"

#include <algorithm>
#include <string_view>

#include "common/number_text.h"

namespace zephon {

int ProgressPercent(std::int64_t done, std::int64_t total) {
  if (total <= 0) return 100;
  // Multiplying before dividing keeps the integer division useful: 3 of 8 gives 300 / 8 = 37,
  // where 3 / 8 would give 0.
  const std::int64_t percent = 100 * std::clamp<std::int64_t>(done, 0, total) / total;
  return static_cast<int>(percent);
}

namespace {

constexpr std::string_view kDoneText = "% FATTO";

}  // namespace

std::string ProgressText(int percent) { return std::to_string(percent) + std::string(kDoneText); }

std::string OpeningProgressText(int percent) {
  // Five blanks ensure at least three characters to cut from: 5 becomes "  5".
  const std::string padded = "     " + NumberText(percent);
  return padded.substr(padded.size() - 3) + std::string(kDoneText);
}

void ReportProgress(ProgressDisplay& display, std::int64_t done, std::int64_t total) {
  display.ShowProgress(ProgressPercent(done, total));
}

}  // namespace zephon
