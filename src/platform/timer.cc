/*
 * Runs a handler on the ticks of a back-end peer that is created in WindowLoaded and released in
 * WindowUnloaded. Changes of the interval or of Enabled end in Reschedule, which restarts or stops
 * that peer.
 */
#include "platform/timer.h"

#include <algorithm>

#include "platform/control_host.h"

namespace zephon::platform {
namespace {

// Clears a flag when a handler leaves, also by an exception (ProgramEnded in tests).
class FlagGuard {
 public:
  explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagGuard() { flag_ = false; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

Timer::Timer(ControlHost& host, std::string name, int index)
    : Control(host, std::move(name), ControlKind::Timer, index) {}

void Timer::SetInterval(int interval_ms) {
  interval_ms_ = std::max(0, interval_ms);
  Reschedule();
}

bool Timer::IsRunning() const { return Enabled() && interval_ms_ > 0 && Host().IsLoaded(); }

void Timer::Reschedule() {
  // Before the window loads there is no peer; WindowLoaded reschedules, so an interval set earlier
  // still takes effect.
  if (!timer_peer_) return;
  if (IsRunning()) timer_peer_->Restart();
  else timer_peer_->Stop();
}

void Timer::WindowLoaded() {
  timer_peer_ = CurrentBackend().CreateTimerPeer(*this);
  Reschedule();
}

void Timer::WindowUnloaded() { timer_peer_.reset(); }

void Timer::Tick() {
  if (in_handler_ || !IsRunning() || !timer_) return;
  // Were the flag left set after an exception, every later tick would be dropped.
  FlagGuard guard(in_handler_);
  timer_();
}

}  // namespace zephon::platform
