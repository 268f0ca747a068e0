// The small square picture tiled over the input window's background: a pale parchment
// grain, made here rather than read from a file so that the window never lacks it.
#pragma once

#include "platform/picture.h"

namespace zephon {

inline constexpr int kBackgroundTilePixels = 103;  // 1548 twips at 15 twips a pixel

platform::Picture MakeBackgroundTile();

}  // namespace zephon
