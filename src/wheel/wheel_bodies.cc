/*
 * Draws each body's tick or pointer and its glyph, on screen or paper alike, since both routines
 * take any drawing surface. The longitudes are sorted first, and the placement helpers work on
 * that order to keep neighbouring glyphs apart. Two indexes run side by side: k is the rank in
 * ascending longitude and indexes the placement results, while the slot found through sortOrder
 * indexes longitudes, retrograde flags and glyph strings. Mixing them up would give a body its
 * neighbour's place or glyph.
 */
#include "wheel/wheel_bodies.h"

#include "wheel/body_placement.h"
#include "wheel/wheel_radii.h"

namespace zephon {

namespace {

// The retrograde colour wins over the colour of the chart's side, so such a body looks the same in
// both charts of a pair.
std::string_view BodyColour(bool retrograde, std::string_view glyph_colour) {
  return retrograde ? "C3" : glyph_colour;
}

}  // namespace

void DrawStackedBodies(SystemState& state, platform::DrawingSurface& surface, const SingleWheelChart& wheel,
                       std::string_view glyph_colour) {
  const SortedBodies sorted = SortBodies(wheel.pointLongitudes);
  const auto offsets = StackingOffsets(sorted);
  for (int k = 1; k <= kWheelBodies; ++k) {
    const int slot = sorted.sortOrder[k];
    const double lon = wheel.pointLongitudes[slot];
    const WheelPoint from = PointOnWheel(wheel.frame, plain_radii::kOuterRing, lon);
    const WheelPoint to = PointOnWheel(wheel.frame, plain_radii::kBodyTickOuter, lon);
    surface.Line(from.x, from.y, to.x, to.y, state.wheel.colourTable[4]);
    // Crowding changes only the radius here: an offset of 12 puts the glyph at 157, still on the
    // body's true longitude.
    DrawGlyphAt(state, surface, BodyColour(wheel.retrograde[slot], glyph_colour),
                PointOnWheel(wheel.frame, plain_radii::kStackBase + offsets[k], lon), state.wheel.glyphs.pointStrings[slot]);
  }
}

void DrawFannedBodies(SystemState& state, platform::DrawingSurface& surface, const SingleWheelChart& wheel,
                      std::string_view glyph_colour) {
  const SortedBodies sorted = SortBodies(wheel.pointLongitudes);
  const auto fanned = FannedLongitudes(sorted);
  for (int k = 1; k <= kWheelBodies; ++k) {
    const int slot = sorted.sortOrder[k];
    const WheelPoint from = PointOnWheel(wheel.frame, house_band_radii::kBodyCircle, wheel.pointLongitudes[slot]);
    // The pointer slants when the glyph was moved aside: a body at 100 degrees fanned to 103
    // starts at 100 and ends at 103, which ties the glyph to its real place.
    const WheelPoint to = PointOnWheel(wheel.frame, house_band_radii::kPointerOuter, fanned[k]);
    surface.Line(from.x, from.y, to.x, to.y, state.wheel.colourTable[4]);
    DrawGlyphAt(state, surface, BodyColour(wheel.retrograde[slot], glyph_colour),
                PointOnWheel(wheel.frame, house_band_radii::kFannedGlyphs, fanned[k]), state.wheel.glyphs.pointStrings[slot]);
  }
}

}  // namespace zephon
