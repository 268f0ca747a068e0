// The buttons of the menu window: caption and help line of each program, the
// accelerator search and the six-by-six grid.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zephon {

inline constexpr int kMenuButtons = 36;

struct MenuButtonText {
  std::string_view caption;  // "&" marks the accelerator
  std::string_view help;     // shown under the grid while the pointer is on the button
};

// Indexed by button; the button's program code is its index + 1.
extern const std::array<MenuButtonText, kMenuButtons> kMenuButtonTexts;

inline constexpr std::string_view kMenuStartHelp =
    "SPOSTARSI CON IL CURSORE E SCEGLIERE IL PROGRAMMA DESIDERATO";

// The character after the first "&" of a caption, if any.
std::optional<char> Accelerator(std::string_view caption);

// The caption with every "&" taken out (the count dialog's heading).
std::string WithoutAmpersands(std::string_view caption);

// The first button, in index order, that takes part (visible and enabled) and whose
// accelerator equals the key, both in capitals.
std::optional<int> MenuButtonForKey(char key, const std::function<bool(int)>& takes_part);

struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// Button index 6r + c of the grid on a window of window_width x window_height twips.
TwipRect MenuButtonRect(int index, int window_width, int window_height);

}  // namespace zephon
