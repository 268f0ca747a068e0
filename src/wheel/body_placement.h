// Where the glyphs of the eleven bodies go when bodies crowd together. Both wheel
// styles first sort the bodies by longitude; the plain style then stacks crowded
// glyphs outwards on up to five radii, the house-band style fans them out along the
// wheel 10 degrees apart.
#pragma once

#include <array>

namespace zephon {

inline constexpr int kWheelBodies = 11;

// Longitudes indexed by glyph slot 1 to 11 (Sun, Moon, Mercury, Venus, Mars, Jupiter,
// Saturn, Uranus, Neptune, Pluto, lunar node); index 0 unused.
using SlotLongitudes = std::array<double, kWheelBodies + 1>;

struct SortedBodies {
  // Index k = 1 to 11, in ascending longitude; bodies at equal longitudes keep slot
  // order. Index 0 unused.
  std::array<double, kWheelBodies + 1> wheelWork{};
  std::array<int, kWheelBodies + 1> sortOrder{};  // the glyph slot of the k-th body
};

SortedBodies SortBodies(const SlotLongitudes& pointLongitudes);

// Radial offset (0, 15, 30, 45 or 60 units) of each sorted body's glyph. A body more
// than 6 degrees from the first body of the current run starts a new run on the base
// radius; otherwise it takes the first level above the current one whose last body is
// more than 6 degrees away, up to level 6, which is the base radius again. The last
// body within 5 degrees of the first across 0 Aries goes to offset 30. The levels
// start free for every chart and the search never climbs past level 6.
std::array<double, kWheelBodies + 1> StackingOffsets(const SortedBodies& bodies);

// The longitude at which each sorted body's glyph stands: a run of bodies each less
// than 10 degrees beyond the glyph before it is spread 10 degrees apart from the
// run's first body on. Nothing spreads across 0 Aries; glyphs may run past 360.
std::array<double, kWheelBodies + 1> FannedLongitudes(const SortedBodies& bodies);

}  // namespace zephon
