#include "shell/map_progress_window.h"

#include "common/number_text.h"
#include "common/window_look.h"

namespace zephon {
namespace {

constexpr double kWidth_tw = 4428, kHeight_tw = 3132, kBarWidth_tw = 3375;

}  // namespace

std::string OpeningMapProgressText(int percent) {
  const std::string padded = "     " + NumberText(percent);
  return padded.substr(padded.size() - 3) + "% FATTO";
}

Form18::Form18(int& progress_percent, std::function<void(ProgressDisplay&)> map)
    : form19({[map = std::move(map)](ProgressDisplay& display) { map(display); }}),
      progressPercent_(progress_percent) {}

void Form18::Form_Load() {
  Move(Left(), Top(), kWidth_tw, kHeight_tw);
  ProgressBar1.SetWidth(kBarWidth_tw);
  form19::Form_Load();
  Label2.SetCaption(OpeningMapProgressText(progressPercent_));
  CentreHorizontally(Label2, Width());
}

void Form18::ShowProgress(int percent) {
  progressPercent_ = percent;
  form19::ShowProgress(percent);
}

}  // namespace zephon
