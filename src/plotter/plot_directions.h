// Directions and points of the plotted chart wheel.
//
// A direction is an angle in degrees from the top of the sheet, growing clockwise, used
// as computed (often above 360, never reduced) and turned into radians with the
// program's pi. Points and steps are whole numbers of user units of the window in force,
// rounded down: at radius 1000 the point of 90 degrees is (1000, -1), since the cosine
// of that angle is a tiny negative value.
#pragma once

#include "plotter/hpgl_text.h"

namespace zephon {

struct PlotPoint {
  double x = 0;
  double y = 0;
};

// (floor(r sin a), floor(r cos a)).
PlotPoint PointOfDirection(double angle_deg, double radius);
// (floor(1000 sin a / d), floor(1000 cos a / d)): a relative move along the direction.
PlotPoint StepOfDirection(double angle_deg, double divisor);
// The step reversed: (-floor(..), -floor(..)).
PlotPoint Negated(PlotPoint step);

// The point as print items: x, ",", y.
HpglText& PutPoint(HpglText& out, PlotPoint point);

}  // namespace zephon
