// The transit graph's page on paper: the page the window shows (the same rows, orbs,
// natal points and view), on one landscape sheet of the chart printer of
// "printer.ini", measured in millimetres from the top left of the printable area.
//
//   SW, SH  the page's width and height; m = SH / 25 the frame's margin
//   W = 0.65 SW  the length of the time scale, which begins at x = 80
//   day i of the period (0 the day before it) at x = 80 + i W / D, D its days
//   row k (0 to 17) of the page at y = 60 + 7 k
#pragma once

#include "common/system_state.h"

namespace zephon {

// Prints the page that follows transitRow, as "&STAMPA" puts the page on show back;
// leaves transitRow where the window's page left it. Without a printer the operator
// is told so and nothing changes.
void PrintTransitGraph(SystemState& state);

}  // namespace zephon
