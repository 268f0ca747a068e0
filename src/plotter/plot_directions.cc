/*
 * Converts clockwise angles from the top of the sheet into whole plotter units, with the sine
 * giving x and the cosine y.
 */
#include "plotter/plot_directions.h"

#include <cmath>

#include "common/numeric.h"

namespace zephon {

PlotPoint PointOfDirection(double angle_deg, double radius) {
  const double angle_rad = ConvertDegreesToRadians(angle_deg);
  return {Int(radius * std::sin(angle_rad)), Int(radius * std::cos(angle_rad))};
}

PlotPoint StepOfDirection(double angle_deg, double divisor) {
  const double angle_rad = ConvertDegreesToRadians(angle_deg);
  return {Int(1000 * std::sin(angle_rad) / divisor), Int(1000 * std::cos(angle_rad) / divisor)};
}

// Negates after flooring: 3.2 gives 3 and then -3, while flooring -3.2 would give -4.
PlotPoint Negated(PlotPoint step) { return {-step.x, -step.y}; }

HpglText& PutPoint(HpglText& out, PlotPoint point) { return out.Item(point.x).Put(",").Item(point.y); }

}  // namespace zephon
