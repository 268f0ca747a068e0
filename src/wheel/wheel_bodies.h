// The eleven bodies of a wheel, drawn the two ways the styles place crowded glyphs.
// Both draw in ascending longitude, each glyph after the pen colour `glyph_colour`
// ("c4" for a chart alone or on the left, "c5" on the right), or in black ("C3") for
// a body moving backwards.
#pragma once

#include <string_view>

#include "common/system_state.h"
#include "platform/drawing.h"
#include "wheel/wheel_frame.h"

namespace zephon {

// A tick from the outer ring (radius 111) to 116 at each body's longitude in palette
// entry 4, its glyph at radius 145 plus its stacking offset.
void DrawStackedBodies(SystemState& state, platform::DrawingSurface& surface, const SingleWheelChart& wheel,
                       std::string_view glyph_colour);

// A pointer in palette entry 4 from the body circle (radius 90) at the true longitude
// to radius 95 at the fanned one, the glyph at radius 105 on the fanned longitude.
void DrawFannedBodies(SystemState& state, platform::DrawingSurface& surface, const SingleWheelChart& wheel,
                      std::string_view glyph_colour);

}  // namespace zephon
