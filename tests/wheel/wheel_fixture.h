// What the wheel tests share: a window to draw on with the wheel's own 640-unit scale,
// and a chart with its job record.
#pragma once

#include <string>
#include <vector>

#include "common/system_state.h"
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

// Writes `records` as "fileci" in the current folder.
void WriteJobFile(const std::vector<std::string>& records);
std::string ReadJobRecord(int number);

}  // namespace zephon::testing
