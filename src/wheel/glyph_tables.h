// The pen strings of the sign and body glyphs, drawn by the glyph pen (glyph_pen.h).
#pragma once

#include "common/chart_window_state.h"

namespace zephon {

// Fills the 23 strings; every call leaves the same tables.
void LoadGlyphStrings(GlyphTables& tables);

}  // namespace zephon
