// The dash-dot line of the hard aspects, built from short solid segments so that the
// pattern keeps its proportions at every scale: along the stepping axis (y for a line
// steeper than 45 degrees, else x) each period of 27 units holds a dash 0-21 and a dot
// 24 units on (0.6 long on the window, 0.3 on paper), starting from the end with the
// smaller coordinate on that axis. The dots are drawn first, then the dashes; the last
// dash ends on the line at the far end.
#pragma once

#include <cstdint>

#include "platform/drawing.h"

namespace zephon {

inline constexpr double kScreenDot = 0.6;
inline constexpr double kPrintedDot = 0.3;

// Draws in `colour` (the palette's entry 0) whatever the surface's ForeColor; nothing
// when both ends are the same point.
void DrawDashDotLine(platform::DrawingSurface& surface, std::uint32_t colour, double x1, double y1,
                     double x2, double y2, double dot_length = kScreenDot);

}  // namespace zephon
