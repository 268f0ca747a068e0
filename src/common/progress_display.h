// What a long job tells the window that shows its progress: the percentage done. The
// jobs of the feature parts (the world map, the forecasts) report through it; the shell's
// progress windows show it.
#pragma once

namespace zephon {

class ProgressDisplay {
 public:
  virtual ~ProgressDisplay() = default;
  // Shows `percent` (0 to 100), then lets the user interface handle what is pending.
  virtual void ShowProgress(int percent) = 0;
};

}  // namespace zephon
