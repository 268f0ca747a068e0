// The buttons of the menu window: caption and help line of each program, the
// accelerator search and the six-by-six grid.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/program_table.h"
#include "common/window_look.h"

namespace zephon {

// One button per program of the table, in the order of their codes.
inline constexpr int kMenuButtons = kMenuProgramCount;

struct MenuButtonText {
  MenuProgram program{};     // the program the button starts
  std::string_view caption;  // "&" marks the accelerator
  std::string_view help;     // shown under the grid while the pointer is on the button
};

// Indexed by button; the button's program code is its index + 1, which the table's
// definition checks.
extern const std::array<MenuButtonText, kMenuButtons> kMenuButtonTexts;

inline constexpr std::string_view kMenuStartHelp =
    "SPOSTARSI CON IL CURSORE E SCEGLIERE IL PROGRAMMA DESIDERATO";

// The first button, in index order, whose caption has the key as its accelerator
// (platform::IsAcceleratorKey), when it takes part (visible and enabled); nothing when
// it does not: the key of a disabled program never falls through to a later button
// with the same letter ("E" to "&ESCI").
std::optional<int> MenuButtonForKey(char key, const std::function<bool(int)>& takes_part);

// Button index 6r + c of the grid on a window of window_width x window_height twips.
TwipsRect MenuButtonRect(int index, int window_width, int window_height);

}  // namespace zephon
