// What the wheel tests share: a window to draw on with the wheel's own 640-unit scale,
// and a chart with its job record.
#pragma once

#include <string>
#include <vector>

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon::testing {

class WheelCanvas : public platform::Form {
 public:
  WheelCanvas();
};

// One natal chart with crowded bodies, retrograde planets and houses, the same every
// time.
void LoadFixedChart(ChartState& chart);

// The fixed chart in `state`, with record 1 current and to be drawn.
void PrepareFixedChart(SystemState& state);

// Its job record: "ROSSI MARIA" born in "MILANO" on 9 May 1985 at 14.05 03".
std::string FixedChartRecord(int program_code, char time_flag = ' ');

// The second chart of the fixed pair of the two-chart wheels: the fixed chart turned
// 40 degrees, its houses 15, as a solar return for 5 March 2009 14.07.
void LoadSecondFixedChart(ChartState& chart);

// Its record (program 10): "BIANCHI LUCA" born in "TORINO", a solar return for 2009 in
// "ROMA".
std::string SecondFixedChartRecord(char time_flag = 'S');

// Writes `records` as "fileci" in the current folder.
void WriteJobFile(const std::vector<std::string>& records);
std::string ReadJobRecord(int number);

}  // namespace zephon::testing
