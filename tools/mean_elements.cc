/*
 * Turns published elements into polynomials in T from 1900 on the equinox of date, and formats
 * single values as trimmed decimals. Angles and eccentricity all go through the same shift of
 * origin, while precession enters through the node alone.
 */
#include "mean_elements.h"

#include <cstdio>

namespace zephon::tools {
namespace {

// General precession in longitude from J2000 (IAU 2006), degrees per century and
// per century squared.
constexpr double kPrecessionRateDeg = 5028.796195 / 3600.0;
constexpr double kPrecessionAccelerationDeg = 1.1054348 / 3600.0;

// a0 + a1 t + a2 t^2 with t = T - 1 (J2000 is one century after 1900 January 0.5).
ElementPolynomial ShiftToT1900(double a0, double a1, double a2 = 0) {
  // Expands the powers of T - 1. The Earth's eccentricity, 0.01671123 with rate -0.00004392, gets
  // the constant 0.01671123 + 0.00004392 = 0.01675515.
  return {a0 - a1 + a2, a1 - 2 * a2, a2};
}

}  // namespace

KeplerElements ElementsOfDateFrom1900(const PublishedMeanElements& published) {
  const MeanElementRow& at = published.at_j2000;
  const MeanElementRow& rate = published.rate_per_century;
  KeplerElements elements;
  elements.mean_anomaly_deg = ShiftToT1900(at.mean_longitude_deg - at.perihelion_longitude_deg,
                                           rate.mean_longitude_deg - rate.perihelion_longitude_deg);
  elements.eccentricity = ShiftToT1900(at.eccentricity, rate.eccentricity);
  // The semi-major axis is held constant at its J2000 value; its published rate is not used.
  elements.semi_major_axis_au = at.semi_major_axis_au;
  elements.perihelion_argument_deg = ShiftToT1900(at.perihelion_longitude_deg - at.node_longitude_deg,
                                                  rate.perihelion_longitude_deg - rate.node_longitude_deg);
  elements.ascending_node_deg = ShiftToT1900(at.node_longitude_deg, rate.node_longitude_deg + kPrecessionRateDeg,
                                   kPrecessionAccelerationDeg);
  elements.inclination_deg = ShiftToT1900(at.inclination_deg, rate.inclination_deg);
  return elements;
}

std::string ElementLine(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15f", value);
  std::string line(text);
  while (line.back() == '0') line.pop_back();
  if (line.back() == '.') line.pop_back();
  // A tiny negative such as -1e-17 prints as minus zero with fifteen decimals, which the trimming
  // reduces to "-0".
  if (line == "-0") line = "0";
  return line;
}

}  // namespace zephon::tools
