// What a control asks of the window it stands on, and all it knows of it. Form
// implements it; the controls never see Form itself, and Form never asks which kind a
// control is.
//
// The window keeps its controls in tab order and knows which one has the focus: a
// control that wants the focus, or can no longer hold it, asks the window to move it,
// and a key the operator types reaches the focused control through the window (which
// may see it first, with its KeyPreview on).
#pragma once

#include <vector>

namespace zephon::platform {

class Control;

class ControlHost {
 public:
  // A control joins its window when it is constructed (last in tab order) and leaves
  // it when it is destroyed.
  virtual void RegisterControl(Control& control) = 0;
  virtual void UnregisterControl(Control& control) = 0;
  // Every control of the window, in the order they joined.
  virtual const std::vector<Control*>& Controls() const = 0;

  // The control's place in the tab order (0 first), and moving it to another place
  // (the controls from there on move up by one).
  virtual int TabIndexOf(const Control& control) const = 0;
  virtual void PlaceInTabOrder(Control& control, int tab_index) = 0;

  // The focused control, or null.
  virtual Control* ActiveControl() const = 0;
  // Moves the focus to `control` (null: nowhere), firing LostFocus and GotFocus.
  virtual void MoveFocus(Control* control) = 0;
  // `from` has the focus and can hold it no longer (hidden or disabled): the focus goes
  // on to the next control in tab order that can take it.
  virtual void PassFocusOn(const Control& from) = 0;
  // A key typed by the operator, for the focused control.
  virtual void PressKeyByUser(int key) = 0;

  // Whether the window is shown, and whether it is loaded.
  virtual bool Visible() const = 0;
  virtual bool IsLoaded() const = 0;

 protected:
  ~ControlHost() = default;
};

}  // namespace zephon::platform
