/*
 * Shows the progress of the map in the job progress window, wrapping the given routine as a single
 * step and writing each percentage through to the caller's variable, which must outlive the
 * window.
 */
#include "shell/map_progress_window.h"

#include "common/window_look.h"
#include "shell/progress.h"

namespace zephon {
namespace {

constexpr double kWidth_tw = 4428, kHeight_tw = 3132, kBarWidth_tw = 3375;

}  // namespace

Form18::Form18(int& progress_percent, std::function<void(ProgressDisplay&)> map)
    : form19("Form18", {[map = std::move(map)](ProgressDisplay& display) { map(display); }}),
      progressPercent_(progress_percent) {}

void Form18::Form_Load() {
  Move(Left(), Top(), kWidth_tw, kHeight_tw);
  ProgressBar1.SetWidth(kBarWidth_tw);
  form19::Form_Load();
  // Set after the base class has loaded, so that nothing it puts there can replace the opening
  // text.
  Label2.SetCaption(OpeningProgressText(progressPercent_));
  CentreHorizontally(Label2, Width());
}

void Form18::ShowProgress(int percent) {
  progressPercent_ = percent;
  form19::ShowProgress(percent);
}

}  // namespace zephon
