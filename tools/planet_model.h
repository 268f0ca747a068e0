// The program's planet theory from elements, as the element-file fitter evaluates it:
// Kepler's equation in exactly five rounds, the orbit turned onto the ecliptic by
// perihelion argument, inclination and node, and the periodic corrections of the outer
// planets added to Y, X and Z. Heliocentric, ecliptic and mean equinox of date, AU and
// AU per day; T in Julian centuries from 1900 January 0.5 (Universal Time).
//
// The fit must reproduce what the program computes, rounding of pi included, so this
// follows the program's computation step by step.
#pragma once

#include <array>
#include <vector>

#include "mean_elements.h"

namespace zephon::tools {

struct CorrectionTerm {
  double amplitude_au = 0;
  double rate_deg_per_century = 0;
  double phase_deg = 0;
};

struct CorrectionSeries {
  Polynomial1900 base_au;
  std::vector<CorrectionTerm> terms;
  double At(double t_centuries) const;
};

struct BodyModel {
  ElementsOfDate elements;
  // Empty for the Earth and the inner planets; else the series correcting Y, X, Z.
  std::vector<CorrectionSeries> corrections;
};

struct HeliocentricState {
  std::array<double, 3> position_au{};
  std::array<double, 3> velocity_au_per_day{};
};

// Elements only, no corrections.
HeliocentricState KeplerState(const ElementsOfDate& elements, double t_centuries);
HeliocentricState ModelState(const BodyModel& body, double t_centuries);

// Apparent geocentric longitude as the program derives it from the two states: light
// time from the geocentric motion, plus the nutation in longitude. Degrees.
double GeocentricLongitudeDeg(const HeliocentricState& planet, const HeliocentricState& earth,
                              double nutation_deg);

// Geometric geocentric latitude, degrees, as the program gives it.
double GeocentricLatitudeDeg(const HeliocentricState& planet, const HeliocentricState& earth);

}  // namespace zephon::tools
