/*
 * Turns uncompressed bitmap files into Picture pixels held top row first. LoadPicture finds the
 * file and reads it whole, then DecodeBitmap checks the header, the palette and the extent of the
 * pixel rows against the buffer before it reads each of them. A failed check gives nullopt, so no
 * partly filled Picture is returned.
 */
#include "platform/picture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/files.h"

namespace zephon::platform {
namespace {

// Starts at the last byte and shifts upwards, so the bytes 10 02 (hex) give 0x0210. The caller
// must have checked that offset + size lies within the bytes.
std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  return value;
}

// Red goes in the lowest byte: blue 1, green 2, red 3 gives 0x010203.
std::uint32_t Bgr(unsigned char blue, unsigned char green, unsigned char red) {
  return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
         (static_cast<std::uint32_t>(blue) << 16);
}

}  // namespace

// Layout read here: a 14-byte file header ("BM", size, reserved, offset of the pixels),
// then an info header of at least 40 bytes (its size, width, height - negative for
// top-down rows -, planes, bits per pixel, compression 0, ..., colours used), the
// palette for 8-bit pictures (4 bytes each: blue, green, red, unused), and rows padded
// to 4 bytes, bottom row first.
std::optional<Picture> DecodeBitmap(std::string_view bytes) {
  // 54 is the 14-byte file header plus the 40-byte info header, which covers every fixed offset
  // read below.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::uint32_t pixel_offset = ReadLittleEndian(bytes, 10, 4);
  const std::uint32_t info_size = ReadLittleEndian(bytes, 14, 4);
  const auto width = static_cast<std::int32_t>(ReadLittleEndian(bytes, 18, 4));
  const auto signed_height = static_cast<std::int32_t>(ReadLittleEndian(bytes, 22, 4));
  const int bits = static_cast<int>(ReadLittleEndian(bytes, 28, 2));
  const std::uint32_t compression = ReadLittleEndian(bytes, 30, 4);
  std::uint32_t colours_used = ReadLittleEndian(bytes, 46, 4);
  if (info_size < 40 || compression != 0 || width <= 0 || signed_height == 0) return std::nullopt;
  if (bits != 8 && bits != 24 && bits != 32) return std::nullopt;
  const bool top_down = signed_height < 0;
  // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart in 32
  // bits.
  const std::int64_t height = std::llabs(static_cast<std::int64_t>(signed_height));
  if (width > 20000 || height > 20000) return std::nullopt;

  std::vector<std::uint32_t> palette;
  if (bits == 8) {
    // A count of 0 stands for the full 256 entries, and a one-byte pixel cannot index more than
    // that.
    if (colours_used == 0 || colours_used > 256) colours_used = 256;
    const std::size_t palette_start = 14 + info_size;
    if (palette_start + 4 * colours_used > bytes.size()) return std::nullopt;
    for (std::uint32_t i = 0; i < colours_used; ++i) {
      const std::size_t at = palette_start + 4 * i;
      palette.push_back(Bgr(static_cast<unsigned char>(bytes[at]), static_cast<unsigned char>(bytes[at + 1]),
                            static_cast<unsigned char>(bytes[at + 2])));
    }
  }
  // Rounds the row up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, so 4 words or 16
  // bytes, the last one padding.
  const std::size_t row_bytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  if (pixel_offset + row_bytes * static_cast<std::size_t>(height) > bytes.size()) return std::nullopt;

  Picture picture;
  picture.width_px = width;
  picture.height_px = static_cast<int>(height);
  picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int64_t row = 0; row < height; ++row) {
    // In a bottom-up file of height 3, file row 0 lands in y = 2.
    const std::int64_t y = top_down ? row : height - 1 - row;
    const std::size_t row_start = pixel_offset + row_bytes * static_cast<std::size_t>(row);
    for (std::int32_t x = 0; x < width; ++x) {
      std::uint32_t colour;
      if (bits == 8) {
        const auto entry = static_cast<unsigned char>(bytes[row_start + static_cast<std::size_t>(x)]);
        // The palette may hold fewer than 256 entries; an index past its end becomes black.
        colour = entry < palette.size() ? palette[entry] : 0;
      } else {
        // The step is 3 or 4 bytes; the fourth byte of a 32-bit pixel is not read.
        const std::size_t at = row_start + static_cast<std::size_t>(x) * (bits / 8);
        colour = Bgr(static_cast<unsigned char>(bytes[at]), static_cast<unsigned char>(bytes[at + 1]),
                     static_cast<unsigned char>(bytes[at + 2]));
      }
      picture.pixels[static_cast<std::size_t>(y) * width + x] = colour;
    }
  }
  return picture;
}

std::optional<Picture> LoadPicture(std::string_view name) {
  std::string path(name);
  // A name that fails this test is opened unchanged, as a path.
  if (IsAcceptableFileName(name)) path = ResolveFileName(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeBitmap(bytes);
}

}  // namespace zephon::platform
