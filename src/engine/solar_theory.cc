/*
 * Finds the Sun's longitude from its elliptic motion and then adds corrections that are summed in
 * seconds of arc and divided by 3600. The long-period terms go into the anomaly before the
 * planetary sums, which share one set of multiples of that corrected anomaly. Node and nutation
 * for the planets come from a separate, shorter calculation. The only state kept between calls is
 * the phases of each table, built on first use.
 */
#include "engine/solar_theory.h"

#include <array>
#include <cmath>
#include <iterator>

#include "common/numeric.h"
#include "engine/angle_multiples.h"

namespace zephon {
namespace {

// amplitude (seconds of arc) x cos(multiple x planet + anomaly_multiple x M + phase)
struct PerturbationTerm {
  double amplitude_arcsec;
  int planet_multiple;
  int anomaly_multiple;
  double phase_deg;
};

constexpr PerturbationTerm kVenusTerms[] = {
    {4.838, 1, 0, 90},       {5.526, 2, 0, 90.12},   {2.497, 2, -1, 257.75}, {1.59, 3, -1, 77.96},
    {1.024, 3, -2, 50.85},   {0.666, 3, 0, 270.41},  {0.21, 4, 0, 89.8},     {0.154, 5, -3, 34.1},
    {0.152, 4, -2, 227.4},   {0.144, 4, -1, 79},
};
constexpr PerturbationTerm kMarsTerms[] = {
    {2.043, 2, 0, 98.76}, {1.77, 2, -1, 306.27}, {0.585, 4, -1, 185.82},
    {0.5, 4, -1, 317.7},  {0.425, 3, -1, 317.7}, {0.204, 5, -2, 185.5},
};
constexpr PerturbationTerm kJupiterTerms[] = {
    {7.208, 1, 0, 91.08999}, {2.731, 2, 0, 270.25}, {2.6, 1, -1, 174.77},
    {1.61, 2, -1, 292.6},    {0.556, 3, -1, 177.31},
};
constexpr PerturbationTerm kSaturnTerms[] = {
    {0.419, 1, 0, 90.33999},
    {0.32, 1, -1, 259.22},
};

// The table is a template argument so that each one gets its own static phases; as an ordinary
// argument, tables of equal size could end up sharing the first one's.
template <const auto& kTerms>
double Perturbation(double planet_deg, const AngleMultiples<3>& anomaly) {
  constexpr std::size_t kCount = std::size(kTerms);
  // The phases as turns, worked out once for each table.
  static const std::array<UnitTurn, kCount> phases = [] {
    std::array<UnitTurn, kCount> out;
    for (std::size_t i = 0; i < kCount; ++i) out[i] = UnitTurn::OfDegrees(kTerms[i].phase_deg);
    return out;
  }();
  // The limits must cover the largest multiples in the tables: the Venus term with 5 and -3 needs
  // both 5 here and 3 for the anomaly.
  const AngleMultiples<5> planet(planet_deg);
  double sum = 0;
  for (std::size_t i = 0; i < kCount; ++i) {
    const PerturbationTerm& t = kTerms[i];
    // Multiplying turns adds their angles, so the cosine of the whole argument comes out without a
    // trigonometric call per term.
    sum += t.amplitude_arcsec * (planet[t.planet_multiple] * anomaly[t.anomaly_multiple] * phases[i]).cos;
  }
  return sum / 3600;
}

}  // namespace

SunResult ComputeSunLongitude(double t, double moon_node_deg) {
  const double t2 = t * t;
  const double mean_longitude = ReduceModulo(279.6966778 + 36000.76892 * t + 0.0003025 * t2, 360);
  double anomaly = ReduceModulo(358.4758444 + 35999.04975 * t - 0.00015 * t2, 360);
  const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;

  const double anomaly_rad = ConvertDegreesToRadians(anomaly);
  double e_anomaly = anomaly_rad;
  // With e near 0.0168, five passes leave an error of at most about e^6, or 2e-11 radian.
  for (int step = 0; step < 5; ++step) e_anomaly = anomaly_rad + e * std::sin(e_anomaly);
  const double true_anomaly = ConvertRadiansToDegrees(TrueAnomaly(e, e_anomaly));
  anomaly = ConvertRadiansToDegrees(anomaly_rad);
  // True minus mean anomaly is the equation of the centre. If the two differ by a full turn, the
  // reduction removes it.
  const double true_longitude = ReduceModulo(true_anomaly - anomaly + mean_longitude, 360);

  const double long_period = (6.4 * SinDegrees(231.19 + 20.2 * t) +
                              (1.882 - 0.016 * t) * SinDegrees(57.24 + 150.27 * t) +
                              0.266 * SinDegrees(31.8 + 119 * t) + 0.202 * SinDegrees(315.6 + 893.3 * t)) /
                             3600;
  // Added only after the Kepler solution, so the ellipse uses the plain mean anomaly; the
  // longitude receives the same terms separately below.
  anomaly += long_period;

  const double venus = ReduceModulo(63.07037 + 22518.442986 * t, 360);
  const double mars = ReduceModulo(165.94905 + 16859.069667 * t, 360);
  const double jupiter = ReduceModulo(221.64742 + 32964.466939 * t, 360);
  const double saturn = ReduceModulo(193.1323 + 34777.259042 * t, 360);

  SunResult out;
  out.elongation_deg = 350.7374861 + 445267.114166 * t - 0.001436111 * t2;
  const double moon_anomaly = 296.1046083 + 477198.8489 * t + 0.00919166666 * t2;
  const double by_moon = (6.454 * SinDegrees(out.elongation_deg) + 0.424 * SinDegrees(out.elongation_deg - moon_anomaly)) / 3600;

  const AngleMultiples<3> anomaly_multiples(anomaly);
  const double geometric = true_longitude + long_period + Perturbation<kVenusTerms>(venus, anomaly_multiples) +
                           Perturbation<kMarsTerms>(mars, anomaly_multiples) +
                           Perturbation<kJupiterTerms>(jupiter, anomaly_multiples) +
                           Perturbation<kSaturnTerms>(saturn, anomaly_multiples) + by_moon;
  // The shift grows with the Earth's speed: 20.812 seconds of arc at perihelion (anomaly 0),
  // 20.128 at aphelion.
  const double aberration = -(20.47 + 0.342 * CosDegrees(anomaly)) / 3600;
  out.nutation_deg = (-(17.2327 + 0.01737 * t) * SinDegrees(moon_node_deg) - 1.273 * SinDegrees(2 * mean_longitude)) / 3600;
  out.apparentLongitude_deg = geometric + out.nutation_deg + aberration;
  out.meanAnomaly_deg = anomaly;
  return out;
}

// Both parts are cut, not rounded, so neither reaches 60: 100.5625 gives 33.75 minutes, hence 33
// and 45.
ArcMinutesSeconds SplitArcMinutesSeconds(double longitude_deg) {
  const double minutes = (longitude_deg - Int(longitude_deg)) * 60;
  const double seconds = (minutes - Int(minutes)) * 60;
  return {Int(minutes), Int(seconds)};
}

// Uses the nutation formula of ComputeSunLongitude with shorter constants and its own node, so the
// two nutations differ slightly and are not interchangeable.
NodeAndNutation ComputeNodeAndNutation(double t2) {
  NodeAndNutation out;
  out.node_deg = ReduceModuloBySubtraction(259.183 - 1934.1419 * t2, 360);
  const double mean_longitude = ReduceModuloBySubtraction(279.697 + 36000.8 * t2, 360);
  out.nutation_deg = (-(17.2327 + 0.01737 * t2) * SinDegrees(out.node_deg) - 1.273 * SinDegrees(2 * mean_longitude)) / 3600;
  return out;
}

}  // namespace zephon
