/*
 * Holds the state and behaviour of a window's controls, while an optional peer shows them on
 * screen. Setters store the new value first, then tell the peer which aspect changed, then fire
 * the event if there is one, so handlers and peers read finished state. Operator actions such as
 * ClickByUser check that the control is usable, move the focus through the window and only then
 * act. Keys take the same road through the window and come back to the focused control's default
 * key actions. Timers tick only between WindowLoaded and WindowUnloaded, and the folder and file
 * lists refill themselves from disk.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/form.h"

namespace zephon::platform {
namespace {

// Clears a flag when a handler leaves, also by an exception (ProgramEnded in tests).
class FlagGuard {
 public:
  explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagGuard() { flag_ = false; }
  // A copy would clear the flag when it went away, while the handler was still running.
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  bool& flag_;
};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // Windows-1252 letters above 127 are negative where char is signed, and tolower accepts only
  // unsigned char values or EOF; hence the inner cast.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// Names that differ only in case count as equal here, so std::sort may leave them in either order.
bool LessIgnoringCase(const std::string& a, const std::string& b) { return Lowered(a) < Lowered(b); }

// Matches the whole name recursively: '?' takes exactly one character, '*' any number, including
// none. Case matters, so callers lower both sides first. For "report.txt" and "*.t?t", the star
// tries 0, 1, 2 characters and so on until it skips 6, when ".txt" matches ".t?t".
bool WildcardMatch(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (WildcardMatch(name.substr(skip), pattern.substr(1))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != '?' && pattern[0] != name[0]) return false;
  return WildcardMatch(name.substr(1), pattern.substr(1));
}

// Gives one spelling per path so that folders can be compared as strings: "/home/a/." becomes
// "/home/a/" and then "/home/a". The root keeps its only slash. The work is on the text of the
// path, so symbolic links are not resolved.
std::string NormalFolder(std::string_view path) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path folder = fs::absolute(fs::path(std::string(path)), error).lexically_normal();
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

char AcceleratorLetter(std::string_view caption) {
  // Stopping one short of the end lets caption[i + 1] be read freely, and means an '&' in last
  // place marks no letter.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      // Skips the second '&' of a pair, so that it is not taken for a marker itself: "Save &&
      // E&xit" gives 'X'.
      ++i;
      continue;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

bool IsAcceleratorKey(std::string_view caption, int key) {
  const char letter = AcceleratorLetter(caption);
  // A caption without a letter yields 0, which must not match key code 0. Both sides are cut to
  // char, so letters above 127 compare with the same sign.
  return letter != 0 && letter == static_cast<char>(std::toupper(key & 0xFF));
}

std::string CaptionWithoutAccelerator(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // A doubled '&' is shown as one and a single one is dropped: "A && B&c" becomes "A & Bc".
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        shown += '&';
        ++i;
      }
      continue;
    }
    shown += caption[i];
  }
  return shown;
}

bool MatchesFilePattern(std::string_view name, std::string_view patterns) {
  const std::string lowered_name = Lowered(name);
  std::size_t start = 0;
  // The <= lets an empty last piece through, as after a closing ';', where substr at the very end
  // is still valid. An empty pattern list matches nothing.
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string pattern = Lowered(patterns.substr(start, end - start));
    // For a piece of blanks only, the search returns npos and the whole piece is erased; the next
    // line then gets npos + 1, which is 0, and erases nothing more.
    pattern.erase(0, pattern.find_first_not_of(' '));
    pattern.erase(pattern.find_last_not_of(' ') + 1);
    // "*.*" stands for every name, with or without a dot.
    if (pattern == "*.*" || pattern == "*") return true;
    if (!pattern.empty() && WildcardMatch(lowered_name, pattern)) return true;
    start = end + 1;
  }
  return false;
}

// --- Control ---

Control::Control(Form& form, std::string name, ControlKind kind, int index)
    : Placement(1215, 375), form_(form), name_(std::move(name)), kind_(kind), index_(index) {
  // Only the Control part exists at this moment, so a virtual call made during registration would
  // not reach the derived class.
  form_.RegisterControl(*this);
}

// The derived part is already gone here. The window must still exist, which holds for controls
// declared as members of a class derived from Form, since members are destroyed before the base.
Control::~Control() { form_.UnregisterControl(*this); }

// Passes only the kind of change, not the value, so callers store the value first. Without a peer
// the control keeps working on its state alone.
void Control::Notify(Aspect aspect) {
  if (peer_) peer_->Update(aspect);
}

void Control::AttachPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }

void Control::GeometryChanged() { Notify(Aspect::Geometry); }

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Notify(Aspect::Visibility);
  // The flag is already false when the focus leaves, so a LostFocus handler run by this move sees
  // the control as hidden.
  if (!visible && HasFocus()) form_.MoveFocus(form_.NextFocusable(this));
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Notify(Aspect::Enabled);
  // Runs only on a real change, and before the focus moves on.
  EnabledChanged();
  if (!enabled && HasFocus()) form_.MoveFocus(form_.NextFocusable(this));
}

void Control::SetTabIndex(int tab_index) { form_.PlaceInTabOrder(*this, tab_index); }

void Control::SetFont(const Font& font) {
  font_ = font;
  Notify(Aspect::Font);
  // Comes after the font is stored, because an auto-sized label measures its caption with
  // GetFont().
  ContentChanged();
}
// Changes one field in a copy of the current font and hands the whole to SetFont, so the other
// fields survive and the peer and size updates still happen.
void Control::SetFontName(std::string_view name) {
  Font font = font_;
  font.name = std::string(name);
  SetFont(font);
}
void Control::SetFontSize(double size_pt) {
  Font font = font_;
  font.size_pt = size_pt;
  SetFont(font);
}
void Control::SetFontBold(bool bold) {
  Font font = font_;
  font.bold = bold;
  SetFont(font);
}
void Control::SetFontItalic(bool italic) {
  Font font = font_;
  font.italic = italic;
  SetFont(font);
}
void Control::SetForeColor(Color colour) {
  fore_colour_ = colour;
  Notify(Aspect::Colours);
}
void Control::SetBackColor(Color colour) {
  back_colour_ = colour;
  Notify(Aspect::Colours);
}

// Left and Top keep their numbers but now count from the frame: a control at 120 in a frame at
// window position 1000 has WindowLeft 1120. Only the address is kept, so the frame must live as
// long as it is used as container.
void Control::SetContainer(Frame& frame) {
  container_ = &frame;
  Notify(Aspect::Geometry);
}

// Adds up the offsets of the enclosing frames, from the inside out; frames must therefore not
// contain one another in a circle.
double Control::WindowLeft() const { return Left() + (container_ ? container_->WindowLeft() : 0.0); }
double Control::WindowTop() const { return Top() + (container_ ? container_->WindowTop() : 0.0); }

// Hiding or disabling a frame makes the controls in it unusable without touching their own flags,
// since the question climbs through the containers.
bool Control::IsUsable() const {
  return visible_ && enabled_ && form_.Visible() && (!container_ || container_->IsUsable());
}

bool Control::IsFocusable() const {
  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Timer:
    case ControlKind::ProgressBar:
    case ControlKind::Image: return false;
    default: return true;
  }
}

void Control::SetFocus() {
  // Looks at this control's own flags only, unlike IsUsable, which also asks the window and the
  // frames.
  if (!IsFocusable() || !visible_ || !enabled_) return;
  form_.MoveFocus(this);
}

bool Control::HasFocus() const { return form_.ActiveControl() == this; }

void Control::FocusByUser() {
  if (IsUsable()) SetFocus();
}

// A handler of the control losing the focus may send it back (a field found wrong); the
// click then does not happen, as the operator's attention is called elsewhere.
bool Control::ClickByUser() {
  if (!IsUsable()) return false;
  // A label or an image cannot hold the focus, so clicking one leaves the focus where it was and
  // still acts.
  if (IsFocusable()) {
    SetFocus();
    if (!HasFocus()) return false;
  }
  ActByUser();
  return true;
}

bool Control::DoubleClickByUser() {
  // A refused click, or one whose focus was sent elsewhere, also cancels the double click.
  if (!ClickByUser()) return false;
  ActOnDoubleClick();
  return true;
}

void Control::PressKeyByUser(int key) {
  if (!IsUsable()) return;
  if (!HasFocus()) SetFocus();
  // If a focus handler sent the focus elsewhere, the key is dropped rather than given to another
  // control. Going through the window lets its KeyPreview see the key first.
  if (HasFocus()) form_.PressKeyByUser(key);
}

void Control::MouseMoveByUser(double x, double y, int button, int shift) {
  // The event takes button and shift before the position, the reverse of this method's own
  // parameters.
  if (IsUsable()) FireMouseMove(button, shift, x, y);
}

void Control::FireClick() {
  // Calling an empty std::function throws, so each Fire method first tests whether a handler is
  // bound.
  if (click_) click_();
}
void Control::FireDblClick() {
  if (dbl_click_) dbl_click_();
}
void Control::FireChange() {
  if (change_) change_();
}
void Control::FireKeyPress(int& key) {
  // The handler may rewrite the key, and the caller sees the change through the reference.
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

// --- CommandButton ---

CommandButton::CommandButton(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::CommandButton, index) {}

void CommandButton::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  Notify(Aspect::Text);
}

void CommandButton::DefaultKeyAction(int key) {
  if (key == kKeyEnter || key == kKeySpace) FireClick();
}

// --- Label ---

Label::Label(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::Label, index) {}

void Label::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  Notify(Aspect::Text);
  ContentChanged();
}

void Label::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  // Turning auto-size off leaves the label at its last measured size.
  ContentChanged();
}

void Label::SetWordWrap(bool word_wrap) {
  word_wrap_ = word_wrap;
  Notify(Aspect::Style);
  ContentChanged();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Notify(Aspect::Style);
}

void Label::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Notify(Aspect::Style);
}

void Label::ContentChanged() {
  if (!auto_size_) return;
  // Measured without the accelerator marks, as they are not part of the shown text.
  const TextExtent extent = CurrentBackend().MeasureText(GetFont(), CaptionWithoutAccelerator(caption_));
  if (word_wrap_ && Width() > 0) {
    // Estimates the lines from the total text width: 2500 twips of text in a width of 1000 gives
    // ceil(2.5) = 3 lines, so three times the text height. An empty caption still gets one line.
    // The width test above also prevents dividing by zero.
    const double lines = std::max(1.0, std::ceil(extent.width_tw / Width()));
    SetHeight(lines * extent.height_tw);
  } else {
    Move(Left(), Top(), extent.width_tw, extent.height_tw);
  }
}

// --- TextBox ---

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::TextBox, index) {
  SetBackColor(kWhite);
}

// The common path for text changes. Caret and selection are made valid before Change fires,
// because the handler may assign the text again; on return the text can therefore differ from the
// argument.
void TextBox::ChangeText(std::string text, int caret) {
  text_ = std::move(text);
  sel_start_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
  sel_length_ = 0;
  Notify(Aspect::Text);
  FireChange();
}

void TextBox::SetText(std::string_view text) {
  // Assigning the same text fires no Change and leaves the caret alone. This also ends the nesting
  // when a Change handler assigns a text that is already in place.
  if (text == text_) return;
  ChangeText(std::string(text), static_cast<int>(text.size()));
}

void TextBox::SetMaxLength(int max_length) {
  // Zero means no limit. Text already present is not shortened; the limit is applied to typed
  // characters in DefaultKeyAction.
  max_length_ = std::max(0, max_length);
  Notify(Aspect::Style);
}

void TextBox::SetSelStart(int start) {
  sel_start_ = std::clamp(start, 0, static_cast<int>(text_.size()));
  // Setting the start drops the selection, so code that selects a range must set SelStart before
  // SelLength.
  sel_length_ = 0;
  Notify(Aspect::Selection);
}

void TextBox::SetSelLength(int length) {
  // Limited to what follows the start: with 5 characters and start 3, a length of 10 becomes 2.
  // SelText and SetSelText rely on this range.
  sel_length_ = std::clamp(length, 0, static_cast<int>(text_.size()) - sel_start_);
  Notify(Aspect::Selection);
}

std::string TextBox::SelText() const {
  return text_.substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void TextBox::SetSelText(std::string_view text) {
  std::string changed = text_;
  changed.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_), text);
  // The caret lands after the inserted text: "abcd" with start 1 and length 2, replaced by "X",
  // gives "aXd" and caret 2. Unlike SetText, this fires Change even if the text ends up the same.
  ChangeText(std::move(changed), sel_start_ + static_cast<int>(text.size()));
}

void TextBox::SetLocked(bool locked) {
  locked_ = locked;
  Notify(Aspect::Style);
}

void TextBox::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Notify(Aspect::Style);
}

void TextBox::TypeByUser(std::string_view text) {
  if (!IsUsable()) return;
  SetFocus();
  // Each key goes to whichever control has the focus by then, so a handler that moves the focus
  // redirects the rest of the text. The cast keeps a byte such as 0xE0 at 224; as a negative
  // number it would be discarded as a control key.
  for (char c : text) Parent().PressKeyByUser(static_cast<unsigned char>(c));
}

void TextBox::EditedByUser(std::string_view text, int caret) {
  if (text == text_) {
    sel_start_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
    return;
  }
  ChangeText(std::string(text), caret);
}

void TextBox::DefaultKeyAction(int key) {
  if (locked_) return;
  if (key == kKeyBackspace) {
    // With nothing selected, selects the character before the caret so that one deletion serves
    // both cases: "abc" with caret 3 becomes "ab" with caret 2. At the start of the text nothing
    // happens and no Change fires.
    if (sel_length_ == 0 && sel_start_ > 0) {
      --sel_start_;
      sel_length_ = 1;
    }
    if (sel_length_ > 0) SetSelText("");
    return;
  }
  if (key < 32 || key == 127 || key > 255) return;
  // Selected characters are about to be replaced and do not count: with a limit of 10, 10
  // characters and 3 selected, 7 remain and the key is accepted.
  if (max_length_ > 0 && static_cast<int>(text_.size()) - sel_length_ >= max_length_) return;
  SetSelText(std::string(1, static_cast<char>(key)));
}

// --- ListControl ---

ListControl::ListControl(Form& form, std::string name, ControlKind kind, int index)
    : Control(form, std::move(name), kind, index) {
  SetBackColor(kWhite);
}

void ListControl::AddItem(std::string_view item, int index, ItemWeight weight) {
  // An index outside the list means append. items_ and bold_ run in parallel and must always be
  // changed together.
  if (index < 0 || index > ListCount()) index = ListCount();
  items_.insert(items_.begin() + index, std::string(item));
  bold_.insert(bold_.begin() + index, weight == ItemWeight::Bold);
  // Keeps the selection on the same item without a Click: with item 2 selected, inserting at 1
  // makes it 3. No selection, -1, is below every valid index and stays.
  if (list_index_ >= index) ++list_index_;
  if (ControlPeer* peer = Peer()) peer->ItemInserted(index);
}

void ListControl::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
  bold_.erase(bold_.begin() + index);
  // Removing the selected item leaves nothing selected, and no Click fires.
  if (list_index_ == index) list_index_ = -1;
  else if (list_index_ > index) --list_index_;
  if (ControlPeer* peer = Peer()) peer->ItemRemoved(index);
}

void ListControl::Clear() {
  items_.clear();
  bold_.clear();
  list_index_ = -1;
  top_index_ = 0;
  Notify(Aspect::Items);
}

// Bold marks, selection and scroll position belong to the old items and are reset; the peer gets
// one notice for the whole list.
void ListControl::ReplaceItems(std::vector<std::string> items) {
  items_ = std::move(items);
  bold_.assign(items_.size(), false);
  list_index_ = -1;
  top_index_ = 0;
  Notify(Aspect::Items);
}

const std::string& ListControl::List(int index) const {
  // The result is a reference, so a bad index needs a string that outlives the call.
  static const std::string kNothing;
  if (index < 0 || index >= ListCount()) return kNothing;
  return items_[static_cast<std::size_t>(index)];
}

bool ListControl::ItemBold(int index) const {
  return index >= 0 && index < ListCount() && bold_[static_cast<std::size_t>(index)];
}

void ListControl::SetList(int index, std::string_view item) {
  if (index < 0 || index >= ListCount()) return;
  items_[static_cast<std::size_t>(index)] = std::string(item);
  Notify(Aspect::Items);
}

// Returns false only for an index out of range. Choosing the current item succeeds silently, while
// -1 clears the selection and, if there was one, fires Click too.
bool ListControl::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) return false;
  if (index == list_index_) return true;
  list_index_ = index;
  Notify(Aspect::Selection);
  FireClick();
  return true;
}

void ListControl::SetTopIndex(int index) {
  // For an empty list the inner max turns -1 into 0, as std::clamp requires a low bound not above
  // the high one.
  top_index_ = std::clamp(index, 0, std::max(0, ListCount() - 1));
  Notify(Aspect::Selection);
}

bool ListControl::SelectByUser(int index) {
  if (!ClickByUser()) return false;
  return SetListIndex(index);
}

void ListControl::DefaultKeyDownAction(int key_code) {
  // With nothing selected, Down picks item 0. Up stops at the first item and does not clear the
  // selection.
  if (key_code == kKeyDown && list_index_ + 1 < ListCount()) SetListIndex(list_index_ + 1);
  if (key_code == kKeyUp && list_index_ > 0) SetListIndex(list_index_ - 1);
}

ListBox::ListBox(Form& form, std::string name, int index)
    : ListControl(form, std::move(name), ControlKind::ListBox, index) {}

ComboBox::ComboBox(Form& form, std::string name, int index)
    : ListControl(form, std::move(name), ControlKind::ComboBox, index) {}

// --- OptionButton, CheckBox, Frame ---

OptionButton::OptionButton(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::OptionButton, index) {}

void OptionButton::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  Notify(Aspect::Text);
}

void OptionButton::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Notify(Aspect::Value);
  if (!value) return;
  // Switches off the other option buttons with the same container, where null stands for the
  // window itself. Those nested calls return before this loop and before Click, so the event comes
  // only from the button turned on. The kind test must precede the cast.
  for (Control* other : Parent().Controls()) {
    if (other == this || other->Kind() != ControlKind::OptionButton || other->Container() != Container()) continue;
    static_cast<OptionButton*>(other)->SetValue(false);
  }
  FireClick();
}

CheckBox::CheckBox(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::CheckBox, index) {}

void CheckBox::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  Notify(Aspect::Text);
}

void CheckBox::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Notify(Aspect::Value);
  // Fires for clearing as well as for ticking, unlike an option button.
  FireClick();
}

Frame::Frame(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::Frame, index) {}

void Frame::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  Notify(Aspect::Text);
}

// --- HScrollBar ---

HScrollBar::HScrollBar(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::HScrollBar, index) {}

void HScrollBar::SetMin(int min) {
  min_ = min;
  Notify(Aspect::Range);
  SetValue(value_);
}

void HScrollBar::SetMax(int max) {
  max_ = max;
  Notify(Aspect::Range);
  // Brings the value into the new range: with Min 0 and value 50, SetMax(20) moves it to 20 and
  // fires Change.
  SetValue(value_);
}

void HScrollBar::SetValue(int value) {
  // Min may be larger than Max on a reversed bar, so the bounds are sorted before clamping.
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
  // On a bar from 100 to 0, Right lowers the value, so that it still moves towards Max. SetValue
  // stops the step at either end.
  const int direction = min_ <= max_ ? 1 : -1;
  if (key_code == kKeyRight) SetValue(value_ + direction * small_change_);
  if (key_code == kKeyLeft) SetValue(value_ - direction * small_change_);
}

// --- Timer ---

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::Timer, index) {}

void Timer::SetInterval(int interval_ms) {
  interval_ms_ = std::max(0, interval_ms);
  Reschedule();
}

// A zero interval stops the timer even while it is enabled.
bool Timer::IsRunning() const { return Enabled() && interval_ms_ > 0 && Parent().IsLoaded(); }

void Timer::Reschedule() {
  // There is no timer peer before the window is loaded or after it is unloaded; interval and
  // enabled state are just kept for the next load.
  if (!timer_peer_) return;
  if (IsRunning()) timer_peer_->Restart();
  else timer_peer_->Stop();
}

// The window must already report itself as loaded when it calls this, or Reschedule finds the
// timer not running and stops it.
void Timer::WindowLoaded() {
  timer_peer_ = CurrentBackend().CreateTimerPeer(*this);
  Reschedule();
}

void Timer::WindowUnloaded() { timer_peer_.reset(); }

void Timer::Tick() {
  // A tick arriving while the handler still runs is dropped, not queued. The state is checked
  // again in case the timer was stopped before the tick was delivered.
  if (in_handler_ || !IsRunning() || !timer_) return;
  FlagGuard guard(in_handler_);
  timer_();
}

// --- ProgressBar, Image ---

ProgressBar::ProgressBar(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::ProgressBar, index) {}

bool ProgressBar::SetValue(int value) {
  // A value out of range is refused and the old one kept, where a scroll bar would clamp it.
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
  // A range change can move the value; the check above guarantees the ordered bounds std::clamp
  // needs.
  value_ = std::clamp(value_, min_, max_);
  Notify(Aspect::Range);
}

Image::Image(Form& form, std::string name, int index)
    : Control(form, std::move(name), ControlKind::Image, index) {}

void Image::SetPicture(std::shared_ptr<const Picture> picture) {
  picture_ = std::move(picture);
  // Without stretch the control takes the picture's size, keeping its corner in place. A null
  // picture leaves the size as it was.
  if (picture_ && !stretch_) Move(Left(), Top(), picture_->WidthTwips(), picture_->HeightTwips());
  Notify(Aspect::Picture);
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  Notify(Aspect::Style);
}

// --- DirListBox, FileListBox ---

DirListBox::DirListBox(Form& form, std::string name, int index)
    : ListControl(form, std::move(name), ControlKind::DirListBox, index), path_(NormalFolder(".")) {}

bool DirListBox::SetPath(std::string_view path) {
  // Copied into its own string first, so the argument may be a view of a list item that Refresh is
  // about to replace.
  const std::string folder = NormalFolder(path);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
  if (folder == path_) return true;
  path_ = folder;
  // Reads path_, so it follows the assignment; Change fires last, when handlers can already read
  // the new folder's list.
  Refresh();
  Notify(Aspect::Text);
  FireChange();
  return true;
}

namespace {

// The root is its own parent, which is how callers recognise that there is nothing above it.
std::string ParentFolder(const std::string& folder) {
  return NormalFolder(std::filesystem::path(folder).parent_path().string());
}

// The operator's home folder; "" when there is none.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  std::error_code error;
  if (!home || !*home || !std::filesystem::is_directory(home, error)) return {};
  return NormalFolder(home);
}

}  // namespace

void DirListBox::Refresh() {
  namespace fs = std::filesystem;
  std::vector<std::string> inside;
  std::error_code error;
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    // Kept apart from the loop's error, so an entry that cannot be examined is left out without
    // ending the listing.
    std::error_code kind_error;
    if (it->is_directory(kind_error)) inside.push_back(it->path().string());
  }
  std::sort(inside.begin(), inside.end(), LessIgnoringCase);
  std::vector<std::string> folders;
  const std::string parent = ParentFolder(path_);
  const std::string home = HomeFolder();
  // The home folder is offered only when it would not appear twice. In /srv/data with home
  // /home/op the list is /home/op, /srv, then the subfolders sorted without regard to case. Items
  // are full paths; ItemCaption shortens them for display.
  if (!home.empty() && home != path_ && home != parent && std::find(inside.begin(), inside.end(), home) == inside.end())
    folders.push_back(home);
  if (parent != path_) folders.push_back(parent);
  folders.insert(folders.end(), inside.begin(), inside.end());
  ReplaceItems(std::move(folders));
}

std::string DirListBox::ItemCaption(int index) const {
  const std::string& item = List(index);
  // Tested before the home folder, so inside /home/op/docs the entry for /home/op is shown as the
  // parent.
  if (item == ParentFolder(path_) && item != path_) return ".. (cartella superiore)";
  if (item == HomeFolder()) return "~ (cartella personale)";
  return std::filesystem::path(item).filename().string();
}

void DirListBox::ActOnDoubleClick() {
  // The folder opens before DblClick fires, so the handler sees the new path. The event fires even
  // with nothing selected.
  if (ListIndex() >= 0) SetPath(Text());
  FireDblClick();
}

FileListBox::FileListBox(Form& form, std::string name, int index)
    : ListControl(form, std::move(name), ControlKind::FileListBox, index), path_(NormalFolder(".")) {}

bool FileListBox::SetPath(std::string_view path) {
  const std::string folder = NormalFolder(path);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
  path_ = folder;
  // Runs even when the folder is unchanged, so assigning the same path rereads the disk. This list
  // fires no Change.
  Refresh();
  Notify(Aspect::Text);
  return true;
}

void FileListBox::SetPattern(std::string_view pattern) {
  pattern_ = std::string(pattern);
  Refresh();
}

void FileListBox::SetFileName(std::string_view name) {
  const std::string wanted = Lowered(name);
  for (int i = 0; i < ListCount(); ++i) {
    if (Lowered(List(i)) == wanted) {
      // Selecting goes through SetListIndex, so a new selection fires Click. A name not in the
      // list leaves the selection as it is.
      SetListIndex(i);
      return;
    }
  }
}

void FileListBox::Refresh() {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code error;
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind_error;
    const std::string name = it->path().filename().string();
    // Stores bare names, not full paths as the folder list does; subfolders and entries that
    // cannot be examined are left out.
    if (it->is_regular_file(kind_error) && MatchesFilePattern(name, pattern_)) files.push_back(name);
  }
  std::sort(files.begin(), files.end(), LessIgnoringCase);
  ReplaceItems(std::move(files));
}

}  // namespace zephon::platform
