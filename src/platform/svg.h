// A recorded drawing as an SVG picture, for looking at what a test drew.
#pragma once

#include <string>

#include "platform/drawing.h"

namespace zephon::platform {

// An SVG document of `recording` on an area of `width_tw` x `height_tw` twips, at 15
// twips a pixel. Texts are written in UTF-8.
std::string RenderSvg(const Recording& recording, double width_tw, double height_tw);

}  // namespace zephon::platform
