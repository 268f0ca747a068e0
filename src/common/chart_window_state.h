// How the chart window shows its charts, shared with the dispatcher that shows it.
#pragma once

namespace zephon {

struct ChartWindowState {
  int singleWheelStyle = 1;
  int pairWheelStyle = 1;  // 1 plain pair, 2 house-band pair
  int redrawRequest = 0;   // 1: the dispatcher computes and draws the record again
  int placeMode = 0;
};

}  // namespace zephon
