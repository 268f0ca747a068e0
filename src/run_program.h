// What the program does once its folder is ready and the windows can be shown: a word on
// a research run the last session did not see to its end, then the start-up of the
// application shell. Returns when the program ends normally.
#pragma once

#include "common/system_state.h"

namespace zephon {

void RunProgram(SystemState& state);

}  // namespace zephon
