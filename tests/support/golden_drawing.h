// Golden listings of drawings for the wheel and transit tests, and pictures of them to look at.
#pragma once

#include <string>

#include "platform/drawing.h"

namespace zephon::testing {

// One line per primitive in the drawing's own units; the background tiles are left out.
std::string DrawingListing(const platform::Recording& recording);

// Checks `listing` against <golden_folder>/<name>.txt, naming the first line that
// differs; ZEPHON_UPDATE_GOLDEN=1 rewrites the golden file instead (look at the SVG
// first).
void CompareWithGolden(const std::string& golden_folder, const std::string& name, const std::string& listing);

// <name>.svg, and <name>.png when ImageMagick is at hand, in `artefact_folder` (the
// build folder): the drawing on the tile's colour (the SVG renderer would show each
// tile as a frame).
void WriteDrawingArtefacts(const std::string& artefact_folder, const std::string& name,
                           const platform::Recording& drawing, double width_tw, double height_tw);

}  // namespace zephon::testing
