/*
 * Holds the state that controls share and passes changes of it to the peer, when one is attached.
 * Focus and tab order belong to the host, which is asked each time. The operator's actions check
 * that the control is usable before they move the focus or act, and the Fire methods call the
 * handlers bound by the window.
 */
#include "platform/control.h"

#include "platform/control_host.h"

namespace zephon::platform {
namespace {

// `font` with one of its properties changed.
template <typename Value>
Font FontWith(Font font, Value Font::*property, Value value) {
  font.*property = std::move(value);
  return font;
}

}  // namespace

Control::Control(ControlHost& host, std::string name, ControlKind kind, int index)
    : Placement(1215, 375), host_(host), name_(std::move(name)), kind_(kind), index_(index) {
  // Only the Control part exists at this point, so a virtual call made by the host while
  // registering would not reach the derived class.
  host_.RegisterControl(*this);
}

Control::~Control() { host_.UnregisterControl(*this); }

void Control::Notify(Aspect aspect) {
  if (peer_) peer_->Update(aspect);
}

void Control::AttachPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }

void Control::GeometryChanged() { Notify(Aspect::Geometry); }

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Notify(Aspect::Visibility);
  // The control is already marked invisible here, so SetFocus would refuse it if the host tried to
  // hand the focus back.
  if (!visible && HasFocus()) host_.PassFocusOn(*this);
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Notify(Aspect::Enabled);
  EnabledChanged();
  if (!enabled && HasFocus()) host_.PassFocusOn(*this);
}

int Control::TabIndex() const { return host_.TabIndexOf(*this); }

void Control::SetTabIndex(int tab_index) { host_.PlaceInTabOrder(*this, tab_index); }

void Control::SetFont(const Font& font) {
  font_ = font;
  Notify(Aspect::Font);
  // A label that sizes itself measures its caption again in the new font.
  ContentChanged();
}
void Control::SetFontName(std::string_view name) { SetFont(FontWith(font_, &Font::name, std::string(name))); }
void Control::SetFontSize(double size_pt) { SetFont(FontWith(font_, &Font::size_pt, size_pt)); }
void Control::SetFontBold(bool bold) { SetFont(FontWith(font_, &Font::bold, bold)); }
void Control::SetFontItalic(bool italic) { SetFont(FontWith(font_, &Font::italic, italic)); }
void Control::SetForeColor(Color colour) {
  fore_colour_ = colour;
  Notify(Aspect::Colours);
}
void Control::SetBackColor(Color colour) {
  back_colour_ = colour;
  Notify(Aspect::Colours);
}

void Control::SetContainer(Frame& frame) {
  container_ = &frame;
  // Left and Top keep their numbers but now count from the frame, so the place on the window can
  // change.
  Notify(Aspect::Geometry);
}

// A control at 100 in a frame at 500, itself in a frame at 200, stands at 800.
double Control::WindowLeft() const { return Left() + (container_ ? container_->WindowLeft() : 0.0); }
double Control::WindowTop() const { return Top() + (container_ ? container_->WindowTop() : 0.0); }

bool Control::IsUsable() const {
  return visible_ && enabled_ && host_.Visible() && (!container_ || container_->IsUsable());
}

void Control::SetFocus() {
  // Only the control's own state counts here; FocusByUser also asks for a visible window and
  // usable frames.
  if (!IsFocusable() || !visible_ || !enabled_) return;
  host_.MoveFocus(this);
}

bool Control::HasFocus() const { return host_.ActiveControl() == this; }

void Control::FocusByUser() {
  if (IsUsable()) SetFocus();
}

// A handler of the control losing the focus may send it back (a field found wrong); the
// click then does not happen, as the operator's attention is called elsewhere.
bool Control::ClickByUser() {
  if (!IsUsable()) return false;
  if (IsFocusable()) {
    SetFocus();
    if (!HasFocus()) return false;
  }
  ActByUser();
  return true;
}

bool Control::DoubleClickByUser() {
  // The first click acts in full, so a plain control fires Click and then DblClick; if the click
  // is refused, neither fires.
  if (!ClickByUser()) return false;
  ActOnDoubleClick();
  return true;
}

void Control::PressKeyByUser(int key) {
  if (!IsUsable()) return;
  if (!HasFocus()) SetFocus();
  // A focus handler may have moved the focus elsewhere, and the key is then dropped rather than
  // typed into another control.
  if (HasFocus()) host_.PressKeyByUser(key);
}

void Control::MouseMoveByUser(double x, double y, int button, int shift) {
  if (IsUsable()) FireMouseMove(button, shift, x, y);
}

void Control::FireClick() {
  // Calling an empty std::function would throw, so an event without a handler is passed over.
  if (click_) click_();
}
void Control::FireDblClick() {
  if (dbl_click_) dbl_click_();
}
void Control::FireChange() {
  if (change_) change_();
}
void Control::FireKeyPress(int& key) {
  // The key goes by reference, so the caller sees what the handler made of it.
  if (key_press_) key_press_(key);
}
void Control::FireKeyDown(int& key, int shift) {
  if (key_down_) key_down_(key, shift);
}
void Control::FireGotFocus() {
  if (got_focus_) got_focus_();
}
void Control::FireLostFocus() {
  if (lost_focus_) lost_focus_();
}
void Control::FireMouseMove(int button, int shift, double x, double y) {
  if (mouse_move_) mouse_move_(button, shift, x, y);
}

void CaptionedControl::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  Notify(Aspect::Text);
  // Must follow the assignment, since a label measures the stored caption.
  ContentChanged();
}

Frame::Frame(ControlHost& host, std::string name, int index)
    : CaptionedControl(host, std::move(name), ControlKind::Frame, index) {}

}  // namespace zephon::platform
