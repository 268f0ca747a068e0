/*
 * Finds a caption's accelerator letter, matches typed keys against it and strips the marks for
 * display; both scans take "&&" as a literal ampersand.
 */
#include "platform/keys.h"

#include <cctype>

namespace zephon::platform {

char AcceleratorLetter(std::string_view caption) {
  // Stopping one short keeps caption[i + 1] in range, so a trailing "&" marks nothing.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

bool IsAcceleratorKey(std::string_view caption, int key) {
  const char letter = AcceleratorLetter(caption);
  // Without the zero test, key 0 would match captions that have no accelerator.
  return letter != 0 && letter == static_cast<char>(std::toupper(key & 0xFF));
}

std::string CaptionWithoutAccelerator(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        shown += '&';
        ++i;
      }
      continue;
    }
    shown += caption[i];
  }
  return shown;
}

}  // namespace zephon::platform
