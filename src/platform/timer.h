// The timer: a control with no look of its own that runs its handler at intervals.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/control.h"

namespace zephon::platform {

// Fires Timer every Interval milliseconds while Enabled and its window is loaded. Its
// handler is never re-entered: a tick that falls while the handler runs (the handler
// may call DoEvents) is dropped. An Interval of 0 stops it.
class Timer : public Control {
 public:
  Timer(ControlHost& host, std::string name, int index = -1);
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms);
  // Enabled and SetEnabled (of Control) start and stop it.
  void OnTimer(std::function<void()> handler) { timer_ = std::move(handler); }
  // Whether the back end should run it now.
  bool IsRunning() const;
  // Called by the back end when the interval has passed.
  void Tick();
  void WindowLoaded() override;
  void WindowUnloaded() override;
  bool IsFocusable() const override { return false; }

 protected:
  void EnabledChanged() override { Reschedule(); }

 private:
  void Reschedule();
  int interval_ms_ = 0;
  bool in_handler_ = false;
  std::function<void()> timer_;
  std::unique_ptr<TimerPeer> timer_peer_;
};

}  // namespace zephon::platform
