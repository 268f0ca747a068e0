/*
 * Builds the shell context before the window, so that what the window borrows outlives its modal
 * loop.
 */
#include "run_program.h"

#include "research/research_run.h"
#include "shell/default_services.h"
#include "shell/startup_window.h"

namespace zephon {

void RunProgram(SystemState& state) {
  TellUnfinishedResearchRun();
  ShellContext shell{state, MakeDefaultServices(state), {}};
  Form1 window(shell);
  window.ShowModal();
}

}  // namespace zephon
