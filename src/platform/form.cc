/*
 * Carries a window from Load to Unload, keeps its focus and tab order, and passes the operator's
 * keys through the handlers. Load makes the back end's peer and the controls' peers, then runs
 * Form_Load; Unload drops them again unless Form_Unload cancels. State lives in the members and
 * Notify merely tells the peer what changed, so a window can be set up before it has one. Handlers
 * may hide, unload or refocus the window halfway through a method, so Activate, ShowModal and
 * MoveFocus test the state again after calling them.
 */
#include "platform/form.h"

#include <cmath>
#include <algorithm>

#include "platform/control.h"
#include "platform/image_control.h"

namespace zephon::platform {
namespace {

// Holds one more level of modal depth for as long as it lives. The destructor also runs when an
// exception leaves the modal loop, so the count behind IsModal comes back down either way.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

// The controls that may take the focus, in tab order.
std::vector<Control*> FocusCandidates(const std::vector<Control*>& tab_order) {
  std::vector<Control*> candidates;
  for (Control* control : tab_order)
    if (control->IsFocusable() && control->TabStop() && control->Visible() && control->Enabled() &&
        (!control->Container() || (control->Container()->Visible() && control->Container()->Enabled())))
      candidates.push_back(control);
  return candidates;
}

}  // namespace

// A window starts in the colour of buttons, as windows do.
Form::Form(std::string name) : Placement(4800, 3600), name_(std::move(name)) { DrawingSurface::SetBackColor(kButtonFace); }

Form::~Form() {
  // The controls (members of the window class) are gone by now; only the peer is left.
  peer_.reset();
}

void Form::Notify(Aspect aspect) {
  if (peer_) peer_->Update(aspect);
}

void Form::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  Notify(Aspect::Text);
}

void Form::GeometryChanged() { Notify(Aspect::Geometry); }

// The default window of 4800 by 3600 twips has an area of 4680 by 3150. A window smaller than its
// borders has an area of zero, not a negative one.
double Form::AreaWidthTwips() const { return std::max(0.0, Width() - kFormBorderWidthTwips); }
double Form::AreaHeightTwips() const { return std::max(0.0, Height() - kFormBorderHeightTwips); }

void Form::SetBackColor(Color colour) {
  DrawingSurface::SetBackColor(colour);
  Notify(Aspect::Colours);
}

SurfaceDevice* Form::Device() { return peer_ ? peer_->Device() : nullptr; }

TextExtent Form::MeasureText(const Font& font, std::string_view text) const {
  return CurrentBackend().MeasureText(font, text);
}

void Form::BeforeDrawing() {
  if (!loaded_) Load();
}

void Form::Refresh() { Notify(Aspect::Repaint); }

void Form::RegisterControl(Control& control) {
  controls_.push_back(&control);
  tab_order_.push_back(&control);
  if (peer_) {
    control.AttachPeer(peer_->CreateControlPeer(control));
    control.WindowLoaded();
  }
}

void Form::UnregisterControl(Control& control) {
  std::erase(controls_, &control);
  std::erase(tab_order_, &control);
  if (focused_ == &control) focused_ = nullptr;
  if (announced_ == &control) announced_ = nullptr;
}

void Form::PlaceInTabOrder(Control& control, int tab_index) {
  std::erase(tab_order_, &control);
  tab_index = std::clamp(tab_index, 0, static_cast<int>(tab_order_.size()));
  tab_order_.insert(tab_order_.begin() + tab_index, &control);
}

int Form::TabIndexOf(const Control& control) const {
  return static_cast<int>(std::find(tab_order_.begin(), tab_order_.end(), &control) - tab_order_.begin());
}

Control* Form::FindControl(std::string_view name, int index) const {
  for (Control* control : controls_)
    if (control->Name() == name && control->Index() == index) return control;
  return nullptr;
}

void Form::Load() {
  // A Load from inside Form_Load returns at once, even when that handler has just unloaded the
  // window, so Form_Load never nests.
  if (loaded_ || loading_) return;
  loading_ = true;
  peer_ = CurrentBackend().CreateFormPeer(*this);
  for (Control* control : controls_) control->AttachPeer(peer_ ? peer_->CreateControlPeer(*control) : nullptr);
  loaded_ = true;
  ClearAll();
  for (Control* control : controls_) control->WindowLoaded();
  try {
    Form_Load();
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
}

bool Form::Unload() {
  if (!loaded_) return true;
  int cancel = 0;
  // Asked before anything is torn down, so a cancelled Unload leaves the peers, the focus and the
  // visibility alone.
  Form_Unload(cancel);
  if (cancel != 0) return false;
  visible_ = false;
  Notify(Aspect::Visibility);
  for (Control* control : controls_) {
    control->WindowUnloaded();
    control->AttachPeer(nullptr);
  }
  peer_.reset();
  loaded_ = false;
  focused_ = nullptr;
  announced_ = nullptr;
  return true;
}

// A control that was given the focus before the window was shown, in Form_Load for instance, keeps
// it. Form_Activate is skipped when a focus handler has hidden the window meanwhile.
void Form::Activate() {
  if (!focused_) MoveFocus(FirstFocusable());
  else Notify(Aspect::Focus);
  if (visible_) Form_Activate();
}

// Form_Load may unload the window again; then it is not shown.
void Form::Show() {
  Load();
  if (visible_ || !loaded_) return;
  visible_ = true;
  Notify(Aspect::Visibility);
  Activate();
}

void Form::ShowModal() {
  Load();
  if (!loaded_) return;
  DepthGuard modal(modal_depth_);
  visible_ = true;
  Notify(Aspect::Visibility);
  Activate();
  // The handlers run by Activate may already have closed the window; the modal loop would then
  // wait for a close that is past.
  if (visible_ && loaded_) CurrentBackend().RunModal(*this);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  Notify(Aspect::Visibility);
}

// The focus moves first, then the control that had it hears LostFocus, then the new one
// GotFocus - unless a LostFocus handler has moved the focus again meanwhile; then only
// that move is announced.
void Form::MoveFocus(Control* control) {
  if (focused_ == control) return;
  Control* previous = announced_;
  focused_ = control;
  // Cleared before LostFocus fires, so that a nested MoveFocus does not fire it a second time. Say
  // the focus goes from A to B and A's LostFocus moves it to C: the inner call finds no announced
  // control and fires C's GotFocus; back here focused_ is C, so B hears nothing.
  announced_ = nullptr;
  Notify(Aspect::Focus);
  if (previous) previous->FireLostFocus();
  if (focused_ == control && announced_ == nullptr && control) {
    announced_ = control;
    control->FireGotFocus();
  }
}

void Form::PassFocusOn(const Control& from) { MoveFocus(NextFocusable(&from)); }

Control* Form::FirstFocusable() const {
  const auto candidates = FocusCandidates(tab_order_);
  return candidates.empty() ? nullptr : candidates.front();
}

Control* Form::NextFocusable(const Control* from, bool backwards) const {
  const auto candidates = FocusCandidates(tab_order_);
  if (candidates.empty()) return nullptr;
  const int count = static_cast<int>(candidates.size());
  // Places are compared by TabIndex, so `from` need not be a candidate itself: with candidates at
  // 0, 2 and 5, a disabled control at 3 leads forwards to 5 and backwards to 2. Null counts as -1,
  // giving the first candidate forwards and, by wrapping, the last one backwards.
  const int from_index = from ? from->TabIndex() : -1;
  // The first candidate beyond `from` in tab order, wrapping round.
  if (!backwards) {
    for (Control* candidate : candidates)
      if (candidate->TabIndex() > from_index && candidate != from) return candidate;
    return candidates.front() == from && count > 1 ? candidates[1] : candidates.front();
  }
  for (int i = count - 1; i >= 0; --i)
    if (candidates[i]->TabIndex() < from_index && candidates[i] != from) return candidates[i];
  return candidates.back() == from && count > 1 ? candidates[count - 2] : candidates.back();
}

int Form::FilterKeyPress(Control* target, int key) {
  if (key_preview_ || !target) {
    Form_KeyPress(key);
    if (key == 0 || !target) return key;
  }
  target->FireKeyPress(key);
  return key;
}

void Form::PressKeyByUser(int key) {
  if (!visible_) return;
  // Taken before the handlers run: when one of them moves the focus, the default action still goes
  // to the control the key was typed in.
  Control* target = focused_;
  key = FilterKeyPress(target, key);
  if (key != 0 && target) target->DefaultKeyAction(key);
}

int Form::FilterKeyDown(Control* target, int key_code, int shift) {
  if (key_preview_ || !target) {
    Form_KeyDown(key_code, shift);
    if (key_code == 0 || !target) return key_code;
  }
  target->FireKeyDown(key_code, shift);
  return key_code;
}

void Form::KeyDownByUser(int key_code, int shift) {
  if (!visible_) return;
  Control* target = focused_;
  key_code = FilterKeyDown(target, key_code, shift);
  if (key_code != 0 && target) target->DefaultKeyDownAction(key_code);
}

void Form::TabByUser(bool backwards) {
  if (!visible_) return;
  MoveFocus(NextFocusable(focused_, backwards));
}

void Form::CloseByUser() { Unload(); }

void Form::MouseMoveByUser(double x, double y, int button, int shift) {
  if (visible_) Form_MouseMove(button, shift, x, y);
}

void Form::TileBackground(const Image& tile) {
  const std::shared_ptr<const Picture>& picture = tile.GetPicture();
  if (!picture || picture->IsEmpty()) return;
  // A tile is started only where a whole twip is left inside. In a height of 3150, tiles 1500 high
  // start at 0, 1500 and 3000; in a height of exactly 3000 the third is not painted.
  const double limit_x = std::floor(AreaWidthTwips());
  const double limit_y = std::floor(AreaHeightTwips());
  for (double y = 0; y + 1 <= limit_y; y += picture->HeightTwips())
    for (double x = 0; x + 1 <= limit_x; x += picture->WidthTwips()) PaintPicture(picture, x, y);
}

}  // namespace zephon::platform
