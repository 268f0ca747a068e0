/*
 * Runs one long job inside a modal window while the window goes on handling its own events.
 * Loading the form lays out the controls, the timer then starts the job, and the job reports
 * through ShowProgress, which lets pending events in. started_ keeps the job from being run twice,
 * and finished_ decides whether the window may unload.
 */
#include "shell/progress_window.h"

#include "common/confirm_exit.h"
#include "common/window_look.h"
#include "platform/backend.h"

namespace zephon {
namespace {

constexpr double kWidth_tw = 4428, kHeight_tw = 3144;
constexpr double kLabelTop_tw = 300, kPercentTop_tw = 1500, kBarTop_tw = 800, kButtonTop_tw = 2000;
constexpr double kBarWidth_tw = 3600, kBarHeight_tw = 300;
constexpr int kTimerInterval_ms = 1;

const platform::Font kLabelFont{"MS Sans Serif", 13.8, false, false, false};

}  // namespace

form19::form19(LongJob job) : form19("form19", std::move(job)) {}

form19::form19(std::string name, LongJob job) : platform::Form(std::move(name)), job_(std::move(job)) {
  SetCaption("Elaborazione in Corso");
  Move(0, 0, kWidth_tw, kHeight_tw);
  for (platform::Label* label : {&Label1, &Label2}) {
    label->SetFont(kLabelFont);
    label->SetAutoSize(true);
  }
  ProgressBar1.SetRange(0, 100);
  ProgressBar1.Move(0, kBarTop_tw, kBarWidth_tw, kBarHeight_tw);
  Command1.SetCaption("&ESCI");
  Timer1.SetInterval(kTimerInterval_ms);
  Timer1.OnTimer([this] { Timer1_Timer(); });
  Command1.OnClick([this] { Command1_Click(); });
}

void form19::Form_Load() {
  CentreOnScreen(*this);
  Label1.SetCaption("Elaborazione in corso");
  Label1.SetTop(kLabelTop_tw);
  CentreHorizontally(Label1, Width());
  progressPercent_ = 0;
  Label2.SetCaption(OpeningProgressText());
  Label2.SetTop(kPercentTop_tw);
  CentreHorizontally(Label2, Width());
  CentreHorizontally(ProgressBar1, Width());
  Command1.SetTop(kButtonTop_tw);
  CentreHorizontally(Command1, Width());
}

void form19::Timer1_Timer() {
  // Stopped before the job starts: ShowProgress handles pending events during the job, and a timer
  // still running would fire again in the middle of it.
  Timer1.SetEnabled(false);
  if (started_) return;
  started_ = true;
  // The window closes however the job ends, so that a failed step leaves no window
  // waiting for a job that will not come back.
  try {
    RunLongJob(job_, *this);
  } catch (...) {
    Close();
    throw;
  }
  Close();
}

void form19::Form_Unload(int& cancel) {
  if (!finished_) cancel = 1;
}

void form19::Close() {
  // Must come before Unload, because Form_Unload cancels the unloading as long as finished_ is
  // false.
  finished_ = true;
  Hide();
  Unload();
}

void form19::Command1_Click() { ConfirmExit(); }

void form19::ShowProgress(int percent) {
  progressPercent_ = percent;
  ProgressBar1.SetValue(percent);
  Label2.SetCaption(ProgressText(percent));
  // The job holds the thread, so without this call neither the new percentage would be painted nor
  // a click on ESCI handled until the job ended.
  platform::DoEvents();
}

void RunStepsInProgressWindow(const std::function<std::optional<int>()>& step) {
  form19 progress(SteppedJob(step));
  progress.ShowModal();
}

}  // namespace zephon
