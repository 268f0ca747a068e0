// The archive buttons of the input window: "R" and "M" beside the birthplace and beside
// the return place look places up in the place archive and store them; "&R" and "&M"
// beside the name look subjects up (or recall the last subject) and store them.
#pragma once

#include "common/system_state.h"
#include "input/input_window.h"

namespace zephon {

// Sets the six archive hooks of `form`.
void ConnectArchiveButtons(Form4& form, SystemState& state);

}  // namespace zephon
