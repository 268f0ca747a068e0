// The progress window "Elaborazione in Corso": runs one long job from its one-shot
// timer, 1 ms after it opens, showing the percentage as "37% FATTO" and on a bar, and
// closes itself when the job is done. ESCI asks whether to end the program. Until then
// the close box does nothing: a window closed under a running job would leave the job
// going with the windows behind taking clicks, and a list half filled.
//
// The job is handed in by whoever opens the window: the dispatcher (a forecast's
// steps, see ForecastJob) or a list window (the filling of its list).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/long_job.h"

namespace zephon {

class form19 : public platform::Form, public ProgressDisplay {
 public:
  explicit form19(LongJob job);

  platform::Label Label1{*this, "Label1"};  // "Elaborazione in corso"
  platform::Label Label2{*this, "Label2"};  // the percentage done, "37% FATTO"
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};  // the same on a bar
  platform::CommandButton Command1{*this, "Command1"};  // "&ESCI": asks to end the program
  platform::Timer Timer1{*this, "Timer1"};  // fires once, 1 ms after opening: runs the job

  void Timer1_Timer();
  void Command1_Click();

  // ProgressDisplay: the bar, the label, then pending events.
  void ShowProgress(int percent) override;
  int progressPercent() const { return progressPercent_; }

 protected:
  // A window built on this one (the world map's Form18) registers under its own name.
  form19(std::string name, LongJob job);

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void Close();

  LongJob job_;
  bool started_ = false;
  bool finished_ = false;
  int progressPercent_ = 0;
};

// Runs `step` in a fresh progress window until it gives nothing, showing each
// percentage it gives: the filling of the archive lists and the research run.
void RunStepsInProgressWindow(const std::function<std::optional<int>()>& step);

}  // namespace zephon
