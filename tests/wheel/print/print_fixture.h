// What the printed-wheel tests share: the fixed chart of the wheel tests as the left
// chart of a pair, a second chart for the right, and their job records.
#pragma once

#include <string>

#include "common/system_state.h"
#include "platform/drawing.h"

namespace zephon::testing {

// The fixed chart turned 40 degrees on, with its Moon and Venus retrograde.
void LoadSecondChart(ChartState& chart);

// A solar return of "BIANCHI LUCA" (born in "ROMA" 5 December 1970 at 8.30 45,
// summer time taken off), computed for "TORINO" in 1999.
std::string SolarReturnRecord(int program_code);

// Chart printer record 1 of "printer.ini".
void WriteChartPrinterChoice(const std::string& name);

// Prints one of the four layouts of the fixed chart: "plain", "house_band",
// "pair_plain", "pair_house_band" (the pair's right chart the second chart, job
// records 1 and 2). The job file must be written.
void PrintLayout(SystemState& state, const std::string& layout);

}  // namespace zephon::testing
