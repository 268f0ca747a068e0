// The reduction of a computed chart that every natal report starts from: the points in
// report order, the sign and house of each planet, the sign of each house cusp, the
// planets per house and per sign, the aspects between the twelve search positions with
// the paragraph each selects, and the planets on the Ascendant and the Midheaven.
//
// Report order (reportPoints): 1 Sun, 2 Moon, 3 Mercury, 4 Venus, 5 Mars, 6 Jupiter,
// 7 Saturn, 8 Uranus, 9 Neptune, 10 Pluto, 11 lunar node, 12 Ascendant, 13 Midheaven;
// points 1 to 10 are the planets, numbered so throughout the reports.
// Signs 1 Ariete .. 12 Pesci, houses 1 to 12; 0 means none.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/chart_state.h"
#include "common/preferences.h"
#include "reports/natal/aspect_search.h"

namespace zephon {

namespace report_point {
inline constexpr int kSun = 1;
inline constexpr int kMoon = 2;
inline constexpr int kMercury = 3;
inline constexpr int kVenus = 4;
inline constexpr int kMars = 5;
inline constexpr int kJupiter = 6;
inline constexpr int kSaturn = 7;
inline constexpr int kUranus = 8;
inline constexpr int kNeptune = 9;
inline constexpr int kPluto = 10;
inline constexpr int kNode = 11;
inline constexpr int kAscendant = 12;
inline constexpr int kMidheaven = 13;
}  // namespace report_point

inline constexpr int kPlanets = 10;
// Three planets or more in one house or sign make a stellium.
inline constexpr int kStelliumSize = 3;

// "Ariete" .. "Pesci" for signs 1 to 12; "" for 0.
std::string_view SignName(int sign);
// The sign of a longitude in [0, 360); 0 outside.
int SignOfLongitude(double longitude_deg);

// `offset` + `number`, or 0 (nothing printed) when the number is 0: a point without a
// house or a sign selects no paragraph.
int OffsetParagraph(int offset, int number);

// One aspect collected by the search, beside its paragraph.
struct NatalAspectPair {
  int first = 0;  // search positions, first < second
  int second = 0;
  Aspect aspect = Aspect::None;
};

struct AnalysisOptions {
  // The house-shift correction (aspectOrbs 10, negative too; the "N" of -1 counts as
  // -1 degree) is added to each planet's longitude before its house is found.
  bool houseShift = false;
  // The standard aspect search with its angle contacts; the work and aesthetic reports
  // make their own.
  bool aspectSearch = true;
};

struct NatalAnalysis {
  std::array<double, 14> reportPoints{};  // 1-13, degrees
  std::array<int, 13> cuspsByHouse{};     // 1-12, whole degrees (0 to 360): 1 Ascendant, 10 Midheaven
  std::array<int, 13> pointSigns{};       // 1-12
  std::array<int, 11> pointHouses{};      // 1-10
  std::array<int, 13> cuspSigns{};        // 1-12; a cusp of 360 is in Ariete
  std::array<int, 13> planetsPerHouse{};  // planets 1-10; element 0 counts those without a house
  std::array<int, 13> planetsPerSign{};   // planets 1-5 (Sun to Mars) only
  // The twelve search positions: the planets as computed, the angles in whole degrees.
  std::array<double, kSearchPositions + 1> aspectPositions{};
  // In search order: for each aspect its paragraph 2p - 1 (harmonious) or 2p (tense),
  // p the pair's rank, and beside it the pair.
  std::vector<int> aspectParagraphs;
  std::vector<NatalAspectPair> aspectPairs;
  // In search order, for each planet conjunct or opposite an angle: the planet number,
  // + 10 on the Midheaven, + 20 for an opposition (1-40). Up to 20 with wide orbs.
  std::vector<int> angleParagraphs;
};

NatalAnalysis AnalyseNatalChart(const ChartState& chart, const Preferences& preferences,
                                AnalysisOptions options = {});

// The planet of an angle contact (1-10).
int PlanetOfAngleContact(int angle_paragraph);

// The angle contact of an aspect between two search positions: for a conjunction or
// an opposition of a planet with the Ascendant or the Midheaven, the planet number,
// + 10 on the Midheaven, + 20 for an opposition (1-40); 0 for anything else, the two
// angles together included.
int AngleContact(int first, int second, Aspect aspect);
// An opposition to an angle gives its contact and no aspect paragraph.
bool IsOppositionToAnAngle(int first, int second, Aspect aspect);

// The house 1-12 of a longitude (0 to 360) among the whole-degree cusps (index 1-12);
// the highest house that qualifies wins, and the house that holds 0 degrees Ariete
// wraps round it. 0 when none qualifies.
int HouseOf(double longitude_deg, const std::array<int, 13>& cusps_by_house);

}  // namespace zephon
