// The first half of the whole-life forecast (ProgVita): the natal frame and the table
// of the slow planets' transits, day by day over six calendar years.
//
// Natal points, numbered 1 to 12 as the whole forecast and its paragraph tables count
// them: Sun, Moon, Mercury, Venus, Mars, Ascendant, Midheaven, Jupiter, Saturn, Uranus,
// Neptune, Pluto. The angles are the cusps of houses 1 and 10 truncated to whole
// degrees; they are used also for an unknown birth time. Only points 1 to 9 are
// compared with the transiting bodies; 10 to 12 enter only the natal aspects.
//
// Transiting bodies by their "effe.dat" numbers: 6 Jupiter .. 10 Pluto. Kinds, both of
// a transit and of a natal aspect: 1 conjunction, 2 soft (sextile, trine), 3 hard
// (square, opposition), 0 none.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/chart_state.h"
#include "common/ephemeris_day.h"
#include "common/preferences.h"
#include "common/program_table.h"

namespace zephon {

inline constexpr int kLifeNatalPoints = 12;
inline constexpr int kLifeComparedPoints = 9;  // Sun .. Saturn
inline constexpr int kLifeAscendant = 6;
inline constexpr int kLifeMidheaven = 7;
inline constexpr int kLifeFirstBody = static_cast<int>(EphemerisBody::Jupiter);
inline constexpr int kLifeLastBody = static_cast<int>(EphemerisBody::Pluto);
inline constexpr int kLifeFirstPairBody = static_cast<int>(EphemerisBody::Uranus);  // Uranus .. Pluto make pairs
inline constexpr int kLifeTableDays = 2192;  // six calendar years with two 29 Februarys

enum LifeKind { kNoKind = 0, kConjunction = 1, kSoft = 2, kHard = 3 };

struct WholeLifeFrame {
  std::array<double, kLifeNatalPoints + 1> points{};  // [1..12] degrees, below 360
  // [1..12] the natal house of the bodies 1-5, 8, 9 on the truncated cusps; 0 for the
  // other points and for a body that lies in no house.
  std::array<int, kLifeNatalPoints + 1> houses{};
  std::array<std::array<int, kLifeNatalPoints + 1>, kLifeNatalPoints + 1> aspects{};  // [a][b] kind
};

// The kind of a transit from its folded separation, fixed windows, bounds included:
// conjunction 0-3, sextile 58-62, trine 117-123, square 87-93, opposition 177-183.
int LifeTransitKind(double separation_deg);

// The kind of a natal aspect within the operator's orbs (conjunction 1, sextile 4,
// square 5, trine 6, opposition 9 of aspectOrbs); an orb of -1 never matches.
int NatalAspectKind(double separation_deg, const Preferences& preferences);

WholeLifeFrame BuildWholeLifeFrame(const ChartState& chart, const Preferences& preferences);

// One byte a cell, for body 6-10, natal point 1-9, partner 0-9 and day index 1 to
// kLifeTableDays (1 January of the first year is day 1):
//   partner 0: the single transit's kind, 0 when there is none or a pair took the day;
//   partner p: 10 x (natal aspect kind of point and partner) + transit kind, 11 to 33,
//   when Uranus, Neptune or Pluto touches both natal points of an aspect that day.
class LifeTransitTable {
 public:
  LifeTransitTable();

  // Fills the cells of one day from its positions.
  void RecordDay(int day_index, const EphemerisDay& day, const WholeLifeFrame& frame);

  // The stored value; 0 for a cell outside the table's points and partners.
  int Cell(int body, int point, int partner, int day_index) const;
  // The transit kind a cell holds: its last digit.
  int Kind(int body, int point, int partner, int day_index) const { return Cell(body, point, partner, day_index) % 10; }

 private:
  static constexpr int kPartners = kLifeComparedPoints + 1;  // 0 and 1-9
  std::size_t Index(int body, int point, int partner, int day_index) const;
  void Set(int body, int point, int partner, int day_index, int value);
  std::vector<std::uint8_t> cells_;
};

}  // namespace zephon
