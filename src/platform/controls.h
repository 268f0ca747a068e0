// The controls of a window. A window class declares them as members, named as the
// window's design names them, and binds their events to its methods:
//
//   class Form8 : public Form {
//    public:
//     Form8() : Form("Form8") {
//       Command1.OnClick([this] { Command1_Click(); });
//       Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
//     }
//     CommandButton Command1{*this, "Command1"};
//     ControlArray<TextBox> Text1{*this, "Text1", 3};  // Text1[0] .. Text1[2]
//     ...
//   };
//
// Positions and sizes are in twips, relative to the window's drawing area or to the
// frame holding the control. Texts are Windows-1252.
//
// Event semantics the window code relies on:
// - Change fires whenever a text box's Text changes, also when code assigns it, and
//   handlers may assign texts again (the events nest).
// - Click fires when code sets ListIndex of a list or combo box to another item, and
//   when code sets an option button's Value to true.
// - KeyPress carries a key code the handler may change; 0 swallows the key. With the
//   window's KeyPreview on, Form_KeyPress sees the key first.
// - Focus: SetFocus moves the focus; the control losing it gets LostFocus, then the one
//   receiving it GotFocus (unless a LostFocus handler moved the focus elsewhere).
// - The ...ByUser methods act as the operator would (tests call them; the Qt back end
//   calls them for real clicks and keys): they do nothing on a hidden or disabled
//   control.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/drawing.h"
#include "platform/picture.h"
#include "platform/placement.h"

namespace zephon::platform {

class Form;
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

// Key codes of KeyPress (character codes) and KeyDown (key codes).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyF1 = 112;

// The letter after the first single "&" of a caption, in capitals ("&ESCI" gives 'E',
// "C&A.G." gives 'A'); 0 when there is none.
char AcceleratorLetter(std::string_view caption);
// The caption as shown: each single "&" removed, "&&" made "&".
std::string CaptionWithoutAccelerator(std::string_view caption);
// Whether the typed character is the caption's accelerator, both in capitals: the one
// rule by which a window's keys click its buttons.
bool IsAcceleratorKey(std::string_view caption, int key);

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

class Control : public Placement {
 public:
  // Registers the control with `form`; `index` >= 0 for an element of a control array.
  Control(Form& form, std::string name, ControlKind kind, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  ControlKind Kind() const { return kind_; }
  Form& Parent() const { return form_; }


  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int TabIndex() const { return tab_index_; }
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

  // Takes the focus (see the header comment). Ignored for a control that cannot have it.
  void SetFocus();
  bool HasFocus() const;
  // Whether this kind of control takes the focus at all (buttons and boxes do, labels,
  // frames, images, timers and progress bars do not).
  bool IsFocusable() const;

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

  // For the back end and Form.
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
  // Called by Form::Load and Form::Unload.
  virtual void WindowLoaded() {}
  virtual void WindowUnloaded() {}

 protected:
  void GeometryChanged() override;
  void Notify(Aspect aspect);
  // What a click by the operator does after the focus moved (default: Click).
  virtual void ActByUser() { FireClick(); }
  virtual void ActOnDoubleClick() { FireDblClick(); }
  // Called after the font or the text changed (labels that size themselves).
  virtual void ContentChanged() {}
  virtual void EnabledChanged() {}

 private:
  Form& form_;
  std::string name_;
  ControlKind kind_;
  int index_;
  bool visible_ = true;
  bool enabled_ = true;
  int tab_index_ = 0;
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

  friend class Form;  // keeps tab_index_ in step with the window's tab order
};

class CommandButton : public Control {
 public:
  CommandButton(Form& form, std::string name, int index = -1);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  void DefaultKeyAction(int key) override;

 private:
  std::string caption_;
};

class Label : public Control {
 public:
  Label(Form& form, std::string name, int index = -1);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  // AutoSize: the label takes the size of its caption in its font (keeping its width
  // and growing downwards when WordWrap is on as well).
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool word_wrap);
  // Transparent (BackStyle 0): the window's drawing shows behind the caption.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);

 protected:
  void ContentChanged() override;

 private:
  std::string caption_;
  bool auto_size_ = false;
  bool word_wrap_ = false;
  bool transparent_ = false;
  Alignment alignment_ = Alignment::Left;
};

class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, int index = -1);
  const std::string& Text() const { return text_; }
  // Assigning another text fires Change; the caret goes to the end.
  void SetText(std::string_view text);
  // 0: no limit.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int max_length);
  // Selection, 0-based, in characters.
  int SelStart() const { return sel_start_; }
  int SelLength() const { return sel_length_; }
  void SetSelStart(int start);
  void SetSelLength(int length);
  std::string SelText() const;
  // Replaces the selection (typing does this), fires Change.
  void SetSelText(std::string_view text);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);

  // The operator types `text`: the box takes the focus, then each character goes
  // through KeyPress like a key.
  void TypeByUser(std::string_view text);
  // The operator's editing as the back end saw it: the whole new text and caret.
  void EditedByUser(std::string_view text, int caret);
  void DefaultKeyAction(int key) override;

 private:
  void ChangeText(std::string text, int caret);
  std::string text_;
  int max_length_ = 0;
  int sel_start_ = 0;
  int sel_length_ = 0;
  bool locked_ = false;
  Alignment alignment_ = Alignment::Left;
};

// The list shared by list boxes, combo boxes and the folder and file lists.
// How a list item is written.
enum class ItemWeight { Regular, Bold };

class ListControl : public Control {
 public:
  ListControl(Form& form, std::string name, ControlKind kind, int index);
  // Adds at `index` (-1: at the end), bold when `weight` says so.
  void AddItem(std::string_view item, int index = -1, ItemWeight weight = ItemWeight::Regular);
  // Ignores an index outside the list.
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  // The item at `index`; "" outside the list.
  const std::string& List(int index) const;
  void SetList(int index, std::string_view item);
  const std::vector<std::string>& Items() const { return items_; }
  // Whether the item at `index` shows in bold; false outside the list.
  bool ItemBold(int index) const;
  // -1: nothing chosen. Choosing another item fires Click; an index outside the list
  // is refused (returns false).
  int ListIndex() const { return list_index_; }
  bool SetListIndex(int index);
  // The chosen item's text, "" when none.
  const std::string& Text() const { return List(list_index_); }
  // First item shown at the top of a list box.
  int TopIndex() const { return top_index_; }
  void SetTopIndex(int index);

  // The operator chooses item `index` (a click on it).
  bool SelectByUser(int index);
  void DefaultKeyDownAction(int key_code) override;

 protected:
  void ActByUser() override {}
  // Replaces every item at once (folder and file lists); the choice is cleared.
  void ReplaceItems(std::vector<std::string> items);

 private:
  std::vector<std::string> items_;
  std::vector<bool> bold_;  // beside items_
  int list_index_ = -1;
  int top_index_ = 0;
};

class ListBox : public ListControl {
 public:
  ListBox(Form& form, std::string name, int index = -1);
};

// A drop-down list: the operator chooses among the items, and cannot type.
class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, std::string name, int index = -1);
};

class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name, int index = -1);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Value() const { return value_; }
  // True clears the other option buttons of the same container and fires Click.
  void SetValue(bool value);

 protected:
  void ActByUser() override { SetValue(true); }

 private:
  std::string caption_;
  bool value_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name, int index = -1);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Value() const { return value_; }
  // Another value fires Click.
  void SetValue(bool value);

 protected:
  void ActByUser() override { SetValue(!value_); }

 private:
  std::string caption_;
  bool value_ = false;
};

class Frame : public Control {
 public:
  Frame(Form& form, std::string name, int index = -1);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

 private:
  std::string caption_;
};

class HScrollBar : public Control {
 public:
  HScrollBar(Form& form, std::string name, int index = -1);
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

// Fires Timer every Interval milliseconds while Enabled and its window is loaded. Its
// handler is never re-entered: a tick that falls while the handler runs (the handler
// may call DoEvents) is dropped. An Interval of 0 stops it.
class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int index = -1);
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms);
  // Enabled and SetEnabled (of Control) start and stop it.
  void OnTimer(std::function<void()> handler) { timer_ = std::move(handler); }
  // Whether the back end should run it now.
  bool IsRunning() const;
  // Called by the back end when the interval has passed.
  void Tick();
  void WindowLoaded() override;
  void WindowUnloaded() override;

 protected:
  void EnabledChanged() override { Reschedule(); }

 private:
  void Reschedule();
  int interval_ms_ = 0;
  bool in_handler_ = false;
  std::function<void()> timer_;
  std::unique_ptr<TimerPeer> timer_peer_;
};

// The progress bar: Value within Min..Max (0..100 unless changed).
class ProgressBar : public Control {
 public:
  ProgressBar(Form& form, std::string name, int index = -1);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  // A value outside Min..Max is refused: the bar keeps its value and false is returned.
  bool SetValue(int value);
  void SetRange(int min, int max);

 private:
  int min_ = 0, max_ = 100, value_ = 0;
};

class Image : public Control {
 public:
  Image(Form& form, std::string name, int index = -1);
  // The picture; the control takes its size unless Stretch is on.
  const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }
  void SetPicture(std::shared_ptr<const Picture> picture);
  void SetPicture(Picture picture) { SetPicture(std::make_shared<const Picture>(std::move(picture))); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

 private:
  std::shared_ptr<const Picture> picture_;
  bool stretch_ = false;
};

// The folders the operator can open from Path, as full paths: the home folder (unless
// it is Path, its parent or a folder inside Path), Path's parent (unless Path is the
// root), then the folders inside Path sorted without regard to case. Changing Path
// fires Change. Choosing a folder by double click (or Enter) makes it the Path.
class DirListBox : public ListControl {
 public:
  DirListBox(Form& form, std::string name, int index = -1);
  const std::string& Path() const { return path_; }
  // A folder that does not exist is refused (returns false, nothing changes).
  bool SetPath(std::string_view path);
  void Refresh();
  // What the list shows of item `index`: "~ (cartella personale)" for the home folder,
  // ".. (cartella superiore)" for the parent, the folder's own name for the others.
  std::string ItemCaption(int index) const;
  void WindowLoaded() override { Refresh(); }

 protected:
  // A double click opens the chosen folder.
  void ActOnDoubleClick() override;

 private:
  std::string path_;
};

// The files of Path whose names match Pattern ("*.dbf;*.raw", "datinasc"; without regard
// to case), sorted. FileName is the chosen file's name ("" when none).
class FileListBox : public ListControl {
 public:
  FileListBox(Form& form, std::string name, int index = -1);
  const std::string& Path() const { return path_; }
  bool SetPath(std::string_view path);
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(std::string_view pattern);
  const std::string& FileName() const { return Text(); }
  // Chooses the file of that name when it is listed (fires Click).
  void SetFileName(std::string_view name);
  void Refresh();
  void WindowLoaded() override { Refresh(); }

 private:
  std::string path_;
  std::string pattern_ = "*.*";
};

// True when `name` matches one of the ";"-separated patterns ("*" and "?" wildcards),
// without regard to case.
bool MatchesFilePattern(std::string_view name, std::string_view patterns);

// A control array: elements Name[first] .. Name[first + count - 1], more added with Load.
// Handlers bound here get the element's index.
template <typename T>
class ControlArray {
 public:
  ControlArray(Form& form, std::string name, int count, int first_index = 0)
      : form_(form), name_(std::move(name)) {
    for (int i = first_index; i < first_index + count; ++i) Load(i);
  }
  // Throws std::out_of_range for an index without an element.
  T& operator[](int index) const {
    auto found = elements_.find(index);
    if (found == elements_.end())
      throw std::out_of_range("Elemento " + std::to_string(index) + " inesistente in " + name_);
    return *found->second;
  }
  bool Has(int index) const { return elements_.count(index) != 0; }
  int Count() const { return static_cast<int>(elements_.size()); }
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  // Adds element `index` (a new one copies the bound handlers); returns it.
  T& Load(int index) {
    auto& slot = elements_[index];
    if (!slot) {
      slot = std::make_unique<T>(form_, name_, index);
      for (auto& bind : binders_) bind(*slot);
    }
    return *slot;
  }
  template <typename F>
  void ForEach(F&& f) const {
    for (auto& [index, element] : elements_) f(*element);
  }

  void OnClick(std::function<void(int)> h) { Bind([h](T& c) { c.OnClick([h, i = c.Index()] { h(i); }); }); }
  void OnDblClick(std::function<void(int)> h) { Bind([h](T& c) { c.OnDblClick([h, i = c.Index()] { h(i); }); }); }
  void OnChange(std::function<void(int)> h) { Bind([h](T& c) { c.OnChange([h, i = c.Index()] { h(i); }); }); }
  void OnGotFocus(std::function<void(int)> h) { Bind([h](T& c) { c.OnGotFocus([h, i = c.Index()] { h(i); }); }); }
  void OnLostFocus(std::function<void(int)> h) { Bind([h](T& c) { c.OnLostFocus([h, i = c.Index()] { h(i); }); }); }
  void OnKeyPress(std::function<void(int, int&)> h) {
    Bind([h](T& c) { c.OnKeyPress([h, i = c.Index()](int& key) { h(i, key); }); });
  }
  void OnKeyDown(std::function<void(int, int&, int)> h) {
    Bind([h](T& c) { c.OnKeyDown([h, i = c.Index()](int& key, int shift) { h(i, key, shift); }); });
  }
  void OnMouseMove(std::function<void(int, int, int, double, double)> h) {
    Bind([h](T& c) {
      c.OnMouseMove([h, i = c.Index()](int button, int shift, double x, double y) { h(i, button, shift, x, y); });
    });
  }

 private:
  void Bind(std::function<void(T&)> binder) {
    for (auto& [index, element] : elements_) binder(*element);
    binders_.push_back(std::move(binder));
  }
  Form& form_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
  std::vector<std::function<void(T&)>> binders_;
};

}  // namespace zephon::platform
