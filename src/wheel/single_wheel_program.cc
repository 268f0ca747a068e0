#include "wheel/single_wheel_program.h"

#include "wheel/single_wheel.h"

namespace zephon {

void ShowSingleWheel(SystemState& state, const ChartWindowHooks& hooks) {
  Form3 window(state, hooks);
  // A new chart is drawn plain whatever style the last window ended in: "?" prints
  // the style that singleWheelStyle names, which must be the one on show.
  state.chartWindow.singleWheelStyle = 0;
  DrawPlainWheel(state, window);
  window.ShowModal();
}

}  // namespace zephon
