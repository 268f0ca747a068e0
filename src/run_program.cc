#include "run_program.h"

#include "shell/default_services.h"
#include "shell/form1.h"

namespace zephon {

void RunProgram(SystemState& state) {
  ShellContext shell{state, MakeDefaultServices(state), {}};
  Form1 window(shell);
  window.ShowModal();
}

}  // namespace zephon
