// What every control has: a name (and an index in a control array), its place in
// twips, visibility, enabled state, tab order, font and colours, the focus and the
// events the window binds; and the frame, the one control that holds others.
//
// A control knows its window only as a ControlHost (control_host.h): it joins the
// window when constructed, and asks it for the focus and the tab order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/drawing.h"
#include "platform/placement.h"

namespace zephon::platform {

class ControlHost;
class Frame;

enum class ControlKind {
  CommandButton,
  Label,
  TextBox,
  ListBox,
  ComboBox,
  OptionButton,
  CheckBox,
  Frame,
  HScrollBar,
  Timer,
  ProgressBar,
  Image,
  DirListBox,
  FileListBox,
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

class Control : public Placement {
 public:
  // Registers the control with `host`; `index` >= 0 for an element of a control array.
  Control(ControlHost& host, std::string name, ControlKind kind, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  ControlKind Kind() const { return kind_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The place in the window's tab order (0 first).
  int TabIndex() const;
  void SetTabIndex(int tab_index);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool tab_stop) { tab_stop_ = tab_stop; }

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  const std::string& FontName() const { return font_.name; }
  void SetFontName(std::string_view name);
  double FontSize() const { return font_.size_pt; }
  void SetFontSize(double size_pt);
  bool FontBold() const { return font_.bold; }
  void SetFontBold(bool bold);
  bool FontItalic() const { return font_.italic; }
  void SetFontItalic(bool italic);
  Color ForeColor() const { return fore_colour_; }
  void SetForeColor(Color colour);
  Color BackColor() const { return back_colour_; }
  void SetBackColor(Color colour);

  // The frame holding the control, or null for the window itself.
  Frame* Container() const { return container_; }
  void SetContainer(Frame& frame);
  // Left and top within the window's drawing area, through the frames holding it.
  double WindowLeft() const;
  double WindowTop() const;
  // Visible and enabled, with every frame holding it.
  bool IsUsable() const;

  // Takes the focus (see controls.h). Ignored for a control that cannot have it.
  void SetFocus();
  bool HasFocus() const;
  // Whether this kind of control takes the focus at all (buttons and boxes do, labels,
  // frames, images, timers and progress bars do not).
  virtual bool IsFocusable() const { return true; }

  // Event binding; an array element's handler also receives its index (see ControlArray).
  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
  void OnDblClick(std::function<void()> handler) { dbl_click_ = std::move(handler); }
  void OnChange(std::function<void()> handler) { change_ = std::move(handler); }
  void OnKeyPress(std::function<void(int& key)> handler) { key_press_ = std::move(handler); }
  void OnKeyDown(std::function<void(int& key, int shift)> handler) { key_down_ = std::move(handler); }
  void OnGotFocus(std::function<void()> handler) { got_focus_ = std::move(handler); }
  void OnLostFocus(std::function<void()> handler) { lost_focus_ = std::move(handler); }
  void OnMouseMove(MouseHandler handler) { mouse_move_ = std::move(handler); }

  // The operator's actions.
  void FocusByUser();
  // A click: the control takes the focus (firing LostFocus of the previous one), then
  // acts as clicked. Returns false when the control is not usable.
  bool ClickByUser();
  bool DoubleClickByUser();
  // A key typed while this control has the focus (see Form::PressKeyByUser).
  void PressKeyByUser(int key);
  void MouseMoveByUser(double x, double y, int button = 0, int shift = 0);

  // For the back end and the window.
  ControlPeer* Peer() const { return peer_.get(); }
  void AttachPeer(std::unique_ptr<ControlPeer> peer);
  void FireClick();
  void FireDblClick();
  void FireChange();
  void FireKeyPress(int& key);
  void FireKeyDown(int& key, int shift);
  void FireGotFocus();
  void FireLostFocus();
  void FireMouseMove(int button, int shift, double x, double y);
  // What a key left over by the handlers does to this control (typing into a text box,
  // Enter or Space pressing a button).
  virtual void DefaultKeyAction(int key) {}
  // What a key code left over by the KeyDown handlers does (arrows in lists).
  virtual void DefaultKeyDownAction(int key_code) {}
  // Called by the window when it loads and unloads.
  virtual void WindowLoaded() {}
  virtual void WindowUnloaded() {}

 protected:
  ControlHost& Host() const { return host_; }
  void GeometryChanged() override;
  void Notify(Aspect aspect);
  // What a click by the operator does after the focus moved (default: Click).
  virtual void ActByUser() { FireClick(); }
  virtual void ActOnDoubleClick() { FireDblClick(); }
  // Called after the font or the text changed (labels that size themselves).
  virtual void ContentChanged() {}
  virtual void EnabledChanged() {}

 private:
  ControlHost& host_;
  std::string name_;
  ControlKind kind_;
  int index_;
  bool visible_ = true;
  bool enabled_ = true;
  bool tab_stop_ = true;
  Font font_;
  Color fore_colour_ = kBlack;
  Color back_colour_ = kButtonFace;
  Frame* container_ = nullptr;
  std::unique_ptr<ControlPeer> peer_;
  std::function<void()> click_, dbl_click_, change_, got_focus_, lost_focus_;
  std::function<void(int&)> key_press_;
  std::function<void(int&, int)> key_down_;
  MouseHandler mouse_move_;
};

// A control that shows a caption: labels, buttons (buttons_and_labels.h) and frames. A
// "&" in a caption marks its accelerator letter (keys.h).
class CaptionedControl : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

 private:
  std::string caption_;
};

// A captioned box that holds other controls (Control::SetContainer): they stand within
// it, and show and take the focus only with it.
class Frame : public CaptionedControl {
 public:
  Frame(ControlHost& host, std::string name, int index = -1);
  bool IsFocusable() const override { return false; }
};

}  // namespace zephon::platform
