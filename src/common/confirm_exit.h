// The question every window asks before the program ends on Escape or on an exit button.
#pragma once

#include <string_view>

namespace zephon {

inline constexpr std::string_view kConfirmExitQuestion = "Sei sicuro di volere uscire";
inline constexpr std::string_view kConfirmExitTitle = "USCITA";

// Asks with OK and Cancel; OK ends the program at once, Cancel returns to the caller.
void ConfirmExit();

}  // namespace zephon
