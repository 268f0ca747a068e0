// The two bars that hold a value between Min and Max: the scroll bar the operator moves,
// and the progress bar that shows how far a job has gone.
#pragma once

#include <string>

#include "platform/control.h"

namespace zephon::platform {

class HScrollBar : public Control {
 public:
  HScrollBar(ControlHost& host, std::string name, int index = -1);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  void SetMin(int min);
  void SetMax(int max);
  // Another value fires Change; a value outside Min..Max is brought to the nearer end.
  void SetValue(int value);
  int SmallChange() const { return small_change_; }
  int LargeChange() const { return large_change_; }
  void SetSmallChange(int step) { small_change_ = step; }
  void SetLargeChange(int step) { large_change_ = step; }
  // The operator moves the thumb to `value`.
  void ScrollByUser(int value);
  void DefaultKeyDownAction(int key_code) override;

 protected:
  void ActByUser() override {}

 private:
  int min_ = 0, max_ = 32767, value_ = 0;
  int small_change_ = 1, large_change_ = 1;
};

// The progress bar: Value within Min..Max (0..100 unless changed).
class ProgressBar : public Control {
 public:
  ProgressBar(ControlHost& host, std::string name, int index = -1);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  // A value outside Min..Max is refused: the bar keeps its value and false is returned.
  bool SetValue(int value);
  void SetRange(int min, int max);
  bool IsFocusable() const override { return false; }

 private:
  int min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace zephon::platform
