// Whether every control a window shows lies inside its drawing area, as the window's
// own size leaves it.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zephon::testing {

// The controls shown on `form` that reach past its drawing area, each as
// "Name(index): left,top width x height in an area of W x H" (in twips).
inline std::vector<std::string> ControlsOutsideWindow(const platform::Form& form) {
  std::vector<std::string> outside;
  for (const platform::Control* control : form.Controls()) {
    if (!control->Visible() || control->Kind() == platform::ControlKind::Timer) continue;
    const double right = control->WindowLeft() + control->Width();
    const double bottom = control->WindowTop() + control->Height();
    if (control->WindowLeft() >= 0 && control->WindowTop() >= 0 && right <= form.AreaWidthTwips() &&
        bottom <= form.AreaHeightTwips())
      continue;
    outside.push_back(control->Name() + (control->Index() >= 0 ? "(" + std::to_string(control->Index()) + ")" : "") +
                      ": " + std::to_string(control->WindowLeft()) + "," + std::to_string(control->WindowTop()) +
                      " " + std::to_string(control->Width()) + " x " + std::to_string(control->Height()) +
                      " in an area of " + std::to_string(form.AreaWidthTwips()) + " x " +
                      std::to_string(form.AreaHeightTwips()));
  }
  return outside;
}

}  // namespace zephon::testing
