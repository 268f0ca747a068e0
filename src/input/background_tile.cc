#include "input/background_tile.h"

#include <cstdint>

#include "platform/drawing.h"

namespace zephon {

platform::Picture MakeBackgroundTile() {
  platform::Picture tile;
  tile.width_px = kBackgroundTilePixels;
  tile.height_px = kBackgroundTilePixels;
  tile.pixels.reserve(static_cast<std::size_t>(tile.width_px) * tile.height_px);
  // A fixed pseudo-random grain (a linear congruential sequence) over a warm base, so
  // every run draws the same background and the tiles join without a seam.
  std::uint32_t seed = 12345;
  for (int i = 0; i < tile.width_px * tile.height_px; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int grain = static_cast<int>((seed >> 16) % 9) - 4;
    tile.pixels.push_back(platform::Rgb(236 + grain, 228 + grain, 206 + grain));
  }
  return tile;
}

}  // namespace zephon
