// What a long job tells its progress window: the percentage done, shown as a number
// followed by "% FATTO" and on a bar of 0 to 100.
#pragma once

#include <cstdint>
#include <string>

#include "common/progress_display.h"

namespace zephon {

// The integer part of 100 x done / total, kept within 0 to 100; a total of 0 or less
// (an estimate that came out empty) counts as done.
int ProgressPercent(std::int64_t done, std::int64_t total);

// "37% FATTO".
std::string ProgressText(int percent);
// The text a progress window opens on, before the first step: the percentage
// right-aligned in three characters, "  0% FATTO" (the world map opens on the
// percentage the previous map left, "  5% FATTO").
std::string OpeningProgressText(int percent = 0);

// Step `done` of `total`: the percentage on the display.
void ReportProgress(ProgressDisplay& display, std::int64_t done, std::int64_t total);

}  // namespace zephon
