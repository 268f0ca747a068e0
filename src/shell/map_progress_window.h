// The progress window of the world map: the job progress window with the map as its
// one job, opening on the percentage the previous map left.
#pragma once

#include <functional>

#include "shell/progress_window.h"

namespace zephon {

class Form18 : public form19 {
 public:
  // `progress_percent` is the run's percentage of the map, kept between showings.
  Form18(int& progress_percent, std::function<void(ProgressDisplay&)> map);

  void ShowProgress(int percent) override;

 protected:
  void Form_Load() override;

 private:
  int& progressPercent_;
};

}  // namespace zephon
