#include "wheel/single_wheel_program.h"

#include "wheel/single_wheel.h"

namespace zephon {

void ShowSingleWheel(SystemState& state, const ChartWindowHooks& hooks) {
  Form3 window(state, hooks);
  DrawPlainWheel(state, window);
  window.ShowModal();
}

}  // namespace zephon
