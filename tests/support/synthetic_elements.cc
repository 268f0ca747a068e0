/*
 * Fills an element table from rounded constants, with no data file needed. Each body gets its
 * orbit from a fixed row and its correction series from a simple formula in the term's number. The
 * engine's own term counts decide how many series and terms there are, so the shape follows the
 * engine while the values are made up.
 */
#include "synthetic_elements.h"

namespace zephon::testing {
namespace {

// One body's orbit; the mean anomaly is the only element given a rate, so the ellipse itself stays
// fixed in time.
struct Orbit {
  double mean_anomaly_deg, rate_deg_per_century, eccentricity, semi_major_axis_au, perihelion_deg, node_deg,
      inclination_deg;
};

// Mean elements of 1900 rounded; good to a degree or so, which is all the tests need.
constexpr Orbit kOrbits[kElementBodyCount] = {
    {358.4758, 35999.0498, 0.016751, 1.0000, 101.2208 - 0.0, 0.0, 0.0},
    {102.2794, 149472.5153, 0.205614, 0.387099, 28.7538, 47.1459, 7.0029},
    {212.6032, 58517.8039, 0.006821, 0.723332, 54.3842, 75.7796, 3.3936},
    {319.5294, 19139.8585, 0.093313, 1.523691, 285.4318, 48.7864, 1.8503},
    {225.3225, 3034.6921, 0.048335, 5.202561, 273.2779, 99.4434, 1.3083},
    {175.4662, 1221.5515, 0.055892, 9.554747, 338.3078, 112.7904, 2.4925},
    {72.6488, 428.3791, 0.046344, 19.21814, 98.0715, 73.4771, 0.7725},
    {37.7306, 218.4613, 0.008997, 30.10957, 276.0457, 130.6813, 1.7792},
    {0.0, 145.1, 0.2482, 39.48, 113.76, 108.95, 17.14},
};

}  // namespace

OrbitalElementsTable SyntheticElementTable() {
  OrbitalElementsTable table;
  // Days before each month in a common year: March has 31 + 28 = 59.
  table.monthStartDays = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  for (std::string& code : table.bodyCodes) code = "COD";
  for (std::string& text : table.furtherText) text = "testo";
  for (int b = 0; b < kElementBodyCount; ++b) {
    // Rows are matched to bodies by position, so kOrbits must keep the order of ElementBody.
    const Orbit& o = kOrbits[b];
    BodyElements& body = table.bodies[b];
    body.kepler.mean_anomaly_deg = {o.mean_anomaly_deg, o.rate_deg_per_century, 0};
    body.kepler.eccentricity = {o.eccentricity, 0, 0};
    body.kepler.semi_major_axis_au = o.semi_major_axis_au;
    body.kepler.perihelion_argument_deg = {o.perihelion_deg, 0, 0};
    body.kepler.ascending_node_deg = {o.node_deg, 0, 0};
    body.kepler.inclination_deg = {o.inclination_deg, 0, 0};
    // Each count makes one series, and a count of 0 gives a series with its base alone.
    for (int count : CorrectionTermCounts(static_cast<ElementBody>(b))) {
      CorrectionSeries series;
      series.base_au = {0.001, 0, 0};
      // The first value shrinks while the other two grow: t = 0 gives 0.0005, 3000 and 0, t = 1
      // gives 0.00025, 6000 and 10.
      for (int t = 0; t < count; ++t) series.terms.push_back({0.0005 / (t + 1), 3000.0 * (t + 1), 10.0 * t});
      body.corrections.push_back(series);
    }
  }
  return table;
}

}  // namespace zephon::testing
