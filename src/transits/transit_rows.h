// The rows of the transit graph, their names, the orbs a row uses and the period a
// page covers.
//
// Row k (1 to 324) is one transiting body against one natal point in one aspect
// family: the rows run by body (Sun, Mercury .. Pluto: the Moon never transits), within
// a body by natal point (Sun, Moon, Mercury, Venus, Mars, Ascendant, Midheaven, Jupiter
// .. Pluto), within a point by family (conjunction, soft, hard).
//
// Aspects are numbered as every orb table of the program keeps them: 1 conjunction (0
// degrees), 2 semisextile (30), 3 semisquare (45), 4 sextile (60), 5 square (90), 6
// trine (120), 7 sesquiquadrate (135), 8 quincunx (150), 9 opposition (180).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/chart_state.h"
#include "common/ephemeris_day.h"
#include "common/transit_graph_state.h"

namespace zephon {

inline constexpr int kTransitRows = 324;
inline constexpr int kTransitRowsPerPage = 18;
inline constexpr int kTransitAspects = 9;
inline constexpr int kNatalPoints = 12;

enum class AspectFamily { Conjunction = 1, Soft = 2, Hard = 3 };

struct TransitRow {
  int transitPlanet = 1;    // the body's number in the daily ephemeris: 1 Sun, 3 Mercury .. 10 Pluto
  int natalIndex = 1;       // natal point 1 (Sun) .. 12 (Pluto), as TransitGraphState numbers them
  AspectFamily aspectFamily = AspectFamily::Conjunction;
  int planetNameIndex = 1;  // the body's place in kTransitPointNames
};

// k from 1 to 324.
TransitRow DecodeTransitRow(int k);

// The aspects of a family with their angles in degrees, tested in this order.
struct FamilyAspect {
  int aspect;
  double angle_deg;
};
std::span<const FamilyAspect> AspectsOfFamily(AspectFamily family);

// "SOLE" .. "PLUTONE" by natal point, "ASCENDEN." at 6 and "MEDIOC." at 7 (index 0
// empty); the transiting bodies take their names from the same table.
inline constexpr std::array<std::string_view, kNatalPoints + 1> kTransitPointNames = {
    "",      "SOLE",    "LUNA",  "MERCURIO", "VENERE",  "MARTE",  "ASCENDEN.",
    "MEDIOC.", "GIOVE", "SATURNO", "URANO",  "NETTUNO", "PLUTONE"};

// "SOLE      Congiunto a     SOLE": the body padded to 10 characters, the family's
// caption with "a " padded to 15, the natal point.
std::string TransitRowCaption(const TransitRow& row);

// The orbs of the transit preferences in degrees, negative meaning not used: by aspect
// number (1-9) and by the body's number in the daily ephemeris (1-10; the Moon, 2,
// is always -1).
struct TransitOrbs {
  std::array<double, kTransitAspects + 1> transitAspectOrbs{};
  std::array<double, kEphemerisBodies + 1> transitPlanetOrbs{};
};
// The orbs of one transiting body by aspect number: each the smaller of the aspect's
// orb and the body's.
using EffectiveOrbs = std::array<double, kTransitAspects + 1>;
EffectiveOrbs ComputeEffectiveOrbs(const TransitOrbs& orbs, int transitPlanet);

// Takes the chart's thirteen points (aspect order) as the graph's own copy.
void TakeNatalPoints(TransitGraphState& graph, const ChartState& chart);
// The graph does without the lunar node: Neptune and Pluto move down over it (points
// 11 and 12), point 13 keeps Pluto.
void DropNatalNode(TransitGraphState& graph);

// A year divisible by 4 other than 1900: the Gregorian rule for 1900 to 2050.
bool IsTransitLeapYear(int year);

// Days of `year` up to the end of each month: [0] 0, [1] 31, [2] 59 or 60 .. [12] 365
// or 366.
using TransitMonthTable = std::array<int, 13>;
TransitMonthTable MakeTransitMonthTable(int year);

struct TransitPeriod {
  long startDay = 0;  // day number of day 1 of zoomMonth of workYear
  int dayCount = 0;   // the year's days in the year view, the month's in the month view
};
// A zoomMonth of 0 is stored back as 1.
TransitPeriod ComputeTransitPeriod(TransitGraphState& graph);

// The page on show begins: pageStartRow and the view it is drawn in are remembered.
void BeginTransitPage(TransitGraphState& graph);

}  // namespace zephon
