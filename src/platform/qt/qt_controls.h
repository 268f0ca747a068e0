// The widgets that show the controls of a window, and carry the operator's clicks,
// keys and focus back to them.
#pragma once

#include <memory>

#include <QObject>
#include <QWidget>

#include "platform/backend.h"
#include "platform/control.h"
#include "platform/form.h"

namespace zephon::platform::qt {

// What every control's widget shares: geometry, visibility, font, colours, and the
// keys and focus passed to the window's model before the widget sees them. The widgets
// with no click signal of their own (labels, text boxes, frames, images, progress
// bars) pass the operator's mouse clicks to the model too.
class QtControlPeer : public QObject, public ControlPeer {
 public:
  // `form` is the control's window, which sees the operator's keys before the control.
  QtControlPeer(Control& control, Form& form, QWidget* widget);
  ~QtControlPeer() override;
  QWidget* Widget() const { return widget_; }
  void Update(Aspect aspect) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The aspects particular to the kind of control.
  virtual void UpdateOwn(Aspect aspect) {}
  // A key left by the handlers: returns true when it is dealt with here (Enter on a
  // button, a key a handler changed into another), false to let the widget have it.
  virtual bool HandleLeftoverKey(int code, bool changed) { return changed; }
  // For a widget whose own signals do not carry clicks: a left click released over
  // it is the model's Click, a double click its DblClick.
  void ForwardMouseClicks() { forwards_clicks_ = true; }
  Control& model_;
  Form& form_;
  // True while the widget is set from the model, so its signals are not taken for the
  // operator's doing.
  bool syncing_ = false;

 private:
  void PlaceWidget();
  bool FilterKey(class QKeyEvent& event);
  void FilterMouseButton(const class QMouseEvent& event);
  QWidget* widget_;
  bool forwards_clicks_ = false;
  // The release that ends a double click is no click of its own.
  bool releasing_double_click_ = false;
};

// A peer for `control` of `form`, shown on `window` (null for a timer, which has no widget).
std::unique_ptr<ControlPeer> CreateQtControlPeer(Control& control, Form& form, QWidget& window);

}  // namespace zephon::platform::qt
