/*
 * Keeps the values of two bars within their limits and tells the peer what changed. The scroll bar
 * clamps and fires Change, whether code, the operator or an arrow key moves it; the progress bar
 * refuses a value outside its limits and fires no event.
 */
#include "platform/bars.h"

#include <algorithm>

#include "platform/keys.h"

namespace zephon::platform {

HScrollBar::HScrollBar(ControlHost& host, std::string name, int index)
    : Control(host, std::move(name), ControlKind::HScrollBar, index) {}

void HScrollBar::SetMin(int min) {
  min_ = min;
  Notify(Aspect::Range);
  SetValue(value_);
}

void HScrollBar::SetMax(int max) {
  max_ = max;
  Notify(Aspect::Range);
  // With the value at 80, a new maximum of 50 and a minimum of 0, this sets 50 and fires Change.
  SetValue(value_);
}

void HScrollBar::SetValue(int value) {
  const int low = std::min(min_, max_);
  const int high = std::max(min_, max_);
  value = std::clamp(value, low, high);
  if (value == value_) return;
  value_ = value;
  Notify(Aspect::Value);
  FireChange();
}

void HScrollBar::ScrollByUser(int value) {
  if (IsUsable()) SetValue(value);
}

void HScrollBar::DefaultKeyDownAction(int key_code) {
  // Min may exceed Max: from 100 to 0, the right arrow takes 40 to 39.
  const int direction = min_ <= max_ ? 1 : -1;
  if (key_code == kKeyRight) SetValue(value_ + direction * small_change_);
  if (key_code == kKeyLeft) SetValue(value_ - direction * small_change_);
}

ProgressBar::ProgressBar(ControlHost& host, std::string name, int index)
    : Control(host, std::move(name), ControlKind::ProgressBar, index) {}

bool ProgressBar::SetValue(int value) {
  if (value < min_ || value > max_) return false;
  if (value != value_) {
    value_ = value;
    Notify(Aspect::Value);
  }
  return true;
}

void ProgressBar::SetRange(int min, int max) {
  if (min > max) return;
  min_ = min;
  max_ = max;
  value_ = std::clamp(value_, min_, max_);
  Notify(Aspect::Range);
}

}  // namespace zephon::platform
