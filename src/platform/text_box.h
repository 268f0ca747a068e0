// The text box: one line of text the operator types into, and code reads and assigns.
#pragma once

#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/encoding.h"

namespace zephon::platform {

class TextBox : public Control {
 public:
  TextBox(ControlHost& host, std::string name, int index = -1);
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
  // The operator's editing as the back end saw it: the whole new text and caret, and
  // what its conversion to the program's encoding had to change (encoding.h).
  void EditedByUser(std::string_view text, int caret, const Windows1252Text& converted = {});
  // What the conversion changed in the operator's last editing: the signs given their
  // plain form and the characters lost (UTF-8). Empty again once code assigns a text.
  const std::string& FoldedSigns() const { return folded_; }
  const std::string& LostCharacters() const { return lost_; }
  void DefaultKeyAction(int key) override;

 private:
  void ChangeText(std::string text, int caret);
  std::string text_;
  std::string folded_;
  std::string lost_;
  int max_length_ = 0;
  int sel_start_ = 0;
  int sel_length_ = 0;
  bool locked_ = false;
  Alignment alignment_ = Alignment::Left;
};

}  // namespace zephon::platform
