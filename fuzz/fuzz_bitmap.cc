// The bitmap reader: a picture decoded has as many pixels as its size says.
#include <cstdint>

#include "fuzz_support.h"
#include "platform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  if (const std::optional<platform::Picture> picture = platform::DecodeBitmap(fuzz::Bytes(data, size))) {
    fuzz::Require(picture->width_px >= 0 && picture->height_px >= 0, "una misura negativa");
    fuzz::Require(picture->pixels.size() ==
                      static_cast<std::size_t>(picture->width_px) * static_cast<std::size_t>(picture->height_px),
                  "pixel che non corrispondono alla misura");
  }
  return 0;
}
