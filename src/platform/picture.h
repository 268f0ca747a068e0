// A small bitmap held in memory: the pictures of image controls and the tiles painted
// behind windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephon::platform {

struct Picture {
  int width_px = 0;
  int height_px = 0;
  // Row by row from the top, each pixel as &HBBGGRR.
  std::vector<std::uint32_t> pixels;

  bool IsEmpty() const { return width_px <= 0 || height_px <= 0; }
  // Size on the screen in twips (15 twips a pixel).
  double WidthTwips() const { return width_px * 15.0; }
  double HeightTwips() const { return height_px * 15.0; }
  std::uint32_t PixelAt(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width_px + x]; }
};

// Reads a Windows bitmap (.bmp: 8-bit with palette, 24-bit or 32-bit, uncompressed)
// by its bare name in the current folder or by a path. Returns nothing for a missing,
// damaged or unsupported file.
std::optional<Picture> LoadPicture(std::string_view name);

// The same from the bytes of a bitmap file.
std::optional<Picture> DecodeBitmap(std::string_view bytes);

}  // namespace zephon::platform
