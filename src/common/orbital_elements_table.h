// The elements of the element file "dati.sys" in memory (the file's layout is written
// beside its reader, engine/orbital_elements.h), and the memo that spares parsing the
// same text again for every chart.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zephon {

enum class ElementBody { Earth, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };
inline constexpr int kElementBodyCount = 9;

struct ElementPolynomial {
  double a0 = 0, a1 = 0, a2 = 0;
  double ValueAt(double t_centuries) const { return a0 + a1 * t_centuries + a2 * t_centuries * t_centuries; }
};

struct KeplerElements {
  ElementPolynomial mean_anomaly_deg;
  ElementPolynomial eccentricity;
  double semi_major_axis_au = 0;
  ElementPolynomial perihelion_argument_deg;  // from the ascending node
  ElementPolynomial ascending_node_deg;
  ElementPolynomial inclination_deg;
};

struct PeriodicTerm {
  double amplitude_au = 0;
  double rate_deg_per_century = 0;
  double phase_deg = 0;
};

struct CorrectionSeries {
  ElementPolynomial base_au;
  std::vector<PeriodicTerm> terms;
};

struct BodyElements {
  KeplerElements kepler;
  // Empty for the Earth and the inner planets; else the series correcting Y, then X,
  // then (not for Jupiter) Z.
  std::vector<CorrectionSeries> corrections;
};

struct OrbitalElementsTable {
  std::array<double, 12> monthStartDays{};
  std::array<std::string, 14> bodyCodes;
  std::array<std::string, 9> furtherText;
  std::array<BodyElements, kElementBodyCount> bodies;

  const BodyElements& Of(ElementBody body) const { return bodies[static_cast<int>(body)]; }
};

// The last text read from "dati.sys" and its table.
struct ElementFileMemo {
  std::string contents;
  std::optional<OrbitalElementsTable> table;
};

}  // namespace zephon
