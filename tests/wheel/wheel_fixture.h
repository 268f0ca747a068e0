// What the wheel tests share: a window to draw on with the wheel's own 640-unit scale,
// and a chart with its job record.
#pragma once

#include <string>
#include <vector>

#include "common/system_state.h"
#include "platform/drawing.h"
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

// One line per primitive in the drawing's own units; the background tiles are left out.
std::string DrawingListing(const platform::Recording& recording);

// Checks `listing` against golden/<name>.txt, naming the first line that differs;
// ZEPHON_UPDATE_GOLDEN=1 rewrites the golden file instead (look at the SVG first).
void CompareWithGolden(const std::string& name, const std::string& listing);

// <name>.svg, and <name>.png when ImageMagick is at hand, in the build folder: the
// drawing on the tile's colour (the SVG renderer would show each tile as a frame).
void WriteDrawingArtefacts(const std::string& name, const platform::Recording& drawing, double width_tw,
                           double height_tw);

}  // namespace zephon::testing
