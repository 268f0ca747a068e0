// The routines of the other parts that are built into the program, as the menu and
// the dispatcher reach them.
#pragma once

#include "shell/shell_context.h"

namespace zephon {

ShellServices MakeDefaultServices(SystemState& state);

}  // namespace zephon
