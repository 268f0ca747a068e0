// The keys the window code reads: the codes of KeyPress (character codes) and KeyDown
// (key codes), and the accelerator letters of captions ("&ESCI"), by which typed keys
// click a window's buttons.
#pragma once

#include <string>
#include <string_view>

namespace zephon::platform {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyF1 = 112;

// The letter after the first single "&" of a caption, in capitals ("&ESCI" gives 'E',
// "C&A.G." gives 'A'); 0 when there is none.
char AcceleratorLetter(std::string_view caption);
// The caption as shown: each single "&" removed, "&&" made "&".
std::string CaptionWithoutAccelerator(std::string_view caption);
// Whether the typed character is the caption's accelerator, both in capitals: the one
// rule by which a window's keys click its buttons.
bool IsAcceleratorKey(std::string_view caption, int key);

}  // namespace zephon::platform
