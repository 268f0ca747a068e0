// The working state of one run of the world map: its positions, the plot being written
// and the tables that the lines, the curves and the labels share. A run starts from a
// fresh MapRun, so every table starts empty.
//
// Line slots 1 to 20: slot j (1 to 10) is body j with its own longitude (MC line, rising
// curve "A"), slot j + 10 body j with the opposite point (IC line "F", setting curve
// "D"). Bodies: 1 Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto,
// 10 Moon.
//
// Map coordinates: longitude x in degrees, west positive, 160 at the left edge to -180 at
// the right; latitude in degrees, north positive, -58 at the bottom to 62 at the top.
#pragma once

#include <array>

#include "common/progress_display.h"
#include "plotter/hpgl_text.h"
#include "plotter/map_positions.h"

namespace zephon {

// The edges of the map.
inline constexpr double kMapLeftEdge = 160, kMapRightEdge = -180, kMapBottomEdge = -58, kMapTopEdge = 62;

using SlotTable = std::array<int, 21>;  // by slot 1 to 20; 0 means nothing recorded

struct MapLabelTables {
  // Int(latitude + 60) of the last step of a curve traced from the bottom that came
  // within 2 degrees of the right (x <= -178) or the left (x >= 158) edge; Int(x + 180)
  // where a curve left through the top; Int(x + 180) of each MC or IC line. A computed 0
  // is kept as 1.
  SlotTable rightEdgeCrossings{};
  SlotTable leftEdgeCrossings{};
  SlotTable topEdgeCrossings{};
  SlotTable axisLineLongitudes{};
};

struct MapRun {
  MapPositions positions;
  HpglText plot;
  ProgressDisplay* progress = nullptr;
  MapLabelTables labels;

  // Lines.
  std::array<std::array<int, 11>, 3> axisLineDrawn{};  // [1 MC, 2 IC][body]
  SlotTable curveTraced{};
  SlotTable edgeCurveStarted{};
};

}  // namespace zephon
