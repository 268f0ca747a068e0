// The aspect search of the natal reports: twelve search positions, visited in pairs, each
// pair's separation judged against the orbs of the preferences.
//
// Search positions: 1 Sun, 2 Moon, 3 Mercury, 4 Venus, 5 Mars, 6 Ascendant, 7 Midheaven,
// 8 Jupiter, 9 Saturn, 10 Uranus, 11 Neptune, 12 Pluto (the lunar node takes no part).
// The pairs are visited with the first position from 1 to 11 and, inside, the second
// from the next one to 12: 66 pairs, ranked 1 (Sun-Moon) to 66 (Neptune-Pluto).
#pragma once

#include <array>

namespace zephon {

inline constexpr int kSearchPositions = 12;
inline constexpr int kSearchAscendant = 6;
inline constexpr int kSearchMidheaven = 7;

bool IsAngleSearchPosition(int position);
// The planet number (1 Sun .. 10 Pluto) of a search position; 0 for the two angles.
int PlanetOfSearchPosition(int position);
// The rank of the pair (first < second) in the search order, 1 to 66.
int PairRank(int first, int second);

// The aspects, numbered as their orbs in the preferences (aspectOrbs 1 to 9).
enum class Aspect {
  None = 0,
  Conjunction = 1,
  Semisextile = 2,
  Semisquare = 3,
  Sextile = 4,
  Square = 5,
  Trine = 6,
  Sesquiquadrate = 7,
  Quincunx = 8,
  Opposition = 9,
};

// Which aspect the separation is tested for first, and when the quincunx counts.
enum class AspectTests {
  ByAngle,              // the reports' analysis: by growing angle, quincunx last, orb above 0
  HarmoniousFirst,      // work: semisextile, sextile, trine before the tense ones
  HarmoniousFirstZeroQuincunx,  // aesthetic: the same, and a quincunx orb of 0 counts
  MajorOnly,  // esoteric: conjunction, sextile, square, trine, opposition; no other is sought
};

// The reports fold a separation |a - b| to 360 - |a - b| only above this: one between
// 180 and 190 stays as it is and is judged by the opposition's band.
inline constexpr double kReportFoldAbove_deg = 190;

// The folded separation of two search positions.
double SearchSeparation(double a_deg, double b_deg);

// The first aspect, in the order of `tests`, whose band centre - orb <= d <= centre + orb
// holds (bounds included; an orb of 0 admits the exact angle, a negative orb switches
// the aspect off). `orbs` is indexed as Preferences::aspectOrbs.
Aspect ClassifyAspect(double separation_deg, const std::array<double, 12>& orbs, AspectTests tests);

}  // namespace zephon
