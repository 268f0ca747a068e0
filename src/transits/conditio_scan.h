// The condition search's day scan: for every day of a span, whether one transit
// condition, or two joined by XOR, OR or AND, holds against the natal chart, and the
// periods in which it held, as lines of the condition-search window's list.
//
// Conditions, with L(b) the day's longitude of body b in the daily ephemeris (used as
// it is, to the hundredth of a degree):
// - an aspect of body b to natal point t: the folded separation d of L(b) and the
//   point lies strictly within the aspect's orb: angle - orb < d < angle + orb (so an
//   orb of 0 or -1 never holds);
// - body b in natal house h: L(b) lies in it, c1 < L <= c2 with c1 and c2 the cusps of
//   h and of the house after it; across 0 degrees (c1 > 180, c2 < 180) when L > c1 or
//   L <= c2;
// - a stellium in natal house h: three or more of the ten bodies (the Moon too) in it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/ephemeris_day.h"

namespace zephon {
namespace platform {
class FileChannels;
}

inline constexpr int kConditioBodies = 10;      // 1 Sun .. 10 Pluto, as the daily ephemeris numbers them
inline constexpr int kConditioStellium = 11;    // the body code of a stellium
inline constexpr int kConditioHouseKind = 10;   // the kind code of a house
inline constexpr int kConditioAspectKinds = 9;  // 1 conjunction .. 9 opposition

// One condition, each part as its box's code (list position + 1).
struct Condition {
  int planet = 0;  // 1-10 the transiting body, 11 a stellium
  int kind = 0;    // 1-9 an aspect (conjunction .. opposition), 10 a house
  int target = 0;  // with an aspect the natal point 1-12 (Sun .. Pluto, Ascendant, Midheaven); else the house
};

enum class ConditionJoin { None = 0, Xor = 1, Or = 2, And = 3 };

// The natal chart as the search reads it: the points 1-12 (Sun .. Pluto, Ascendant,
// Midheaven) and the cusps of houses 1-12 with house 1's again at 13; index 0 unused.
struct ConditioChart {
  std::array<double, 13> reportPoints{};
  std::array<double, 14> cuspsByHouse{};
};

struct ConditioSearch {
  Condition first, second;
  ConditionJoin join = ConditionJoin::None;
  std::array<double, kConditioAspectKinds + 1> conditionOrbs{};  // by aspect kind, degrees
  ConditioChart chart;
  long startDayNumber = 0, endDayNumber = 0;
};

// Whether one condition holds on a day.
bool ConditionHolds(const Condition& condition, const ConditioSearch& search, const EphemerisDay& day);
bool LongitudeInHouse(double longitude_deg, int house, const ConditioChart& chart);

// "CONDIZIONE RICERCATA : MARTE IN QUADRATO  A SOLE": the conditions in words, in
// capitals.
std::string ConditioHeaderLine(const ConditioSearch& search);

// The lines one search adds to the list: the header line, "Dal  5/ 3/ 2000  al  10/ 4/
// 2000" for each period ("Dal" the first day it held, "al" the first day it no longer
// held; a period still open on the end date is closed with that date, so a condition
// that first holds on the end date gives none), "CONDIZIONE NON TROVATA" when there is
// none, and an empty line. "effe.dat" must hold the whole span (FirstMissingEphemerisDay).
std::vector<std::string> ScanConditioPeriods(platform::FileChannels& files, const ConditioSearch& search);

}  // namespace zephon
