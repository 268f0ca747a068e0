/*
 * Keeps a text, one byte a character, with a caret and a selection. Each replacement of the text
 * goes through ChangeText, which collapses the selection and ends by firing Change. A typed key
 * that DefaultKeyAction accepts takes the same way, as a replacement of the selection.
 */
#include "platform/text_box.h"

#include <algorithm>

#include "platform/control_host.h"
#include "platform/keys.h"

namespace zephon::platform {

TextBox::TextBox(ControlHost& host, std::string name, int index)
    : Control(host, std::move(name), ControlKind::TextBox, index) {
  SetBackColor(kWhite);
}

void TextBox::ChangeText(std::string text, int caret) {
  text_ = std::move(text);
  folded_.clear();
  lost_.clear();
  sel_start_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
  sel_length_ = 0;
  Notify(Aspect::Text);
  // Fired last, so that a Change handler already finds the new text and caret in place.
  FireChange();
}

void TextBox::SetText(std::string_view text) {
  if (text == text_) return;
  ChangeText(std::string(text), static_cast<int>(text.size()));
}

void TextBox::SetMaxLength(int max_length) {
  max_length_ = std::max(0, max_length);
  Notify(Aspect::Style);
}

void TextBox::SetSelStart(int start) {
  sel_start_ = std::clamp(start, 0, static_cast<int>(text_.size()));
  sel_length_ = 0;
  Notify(Aspect::Selection);
}

void TextBox::SetSelLength(int length) {
  // Limited to what follows the start: 5 asked for at position 3 of "abcde" gives 2. SetSelStart
  // drops the length, so the start has to be set first.
  sel_length_ = std::clamp(length, 0, static_cast<int>(text_.size()) - sel_start_);
  Notify(Aspect::Selection);
}

std::string TextBox::SelText() const {
  return text_.substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void TextBox::SetSelText(std::string_view text) {
  std::string changed = text_;
  changed.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_), text);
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
  for (char c : text) Host().PressKeyByUser(static_cast<unsigned char>(c));
}

void TextBox::EditedByUser(std::string_view text, int caret, const Windows1252Text& converted) {
  if (text == text_) {
    sel_start_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
  } else {
    ChangeText(std::string(text), caret);
  }
  // Set after ChangeText, which empties both.
  folded_ = converted.folded;
  lost_ = converted.lost;
}

void TextBox::DefaultKeyAction(int key) {
  if (locked_) return;
  if (key == kKeyBackspace) {
    // Without a selection the character before the caret becomes one: Backspace at caret 2 of
    // "abc" leaves "ac" with the caret at 1.
    if (sel_length_ == 0 && sel_start_ > 0) {
      --sel_start_;
      sel_length_ = 1;
    }
    if (sel_length_ > 0) SetSelText("");
    return;
  }
  if (key < 32 || key == 127 || key > 255) return;
  // The selection is about to be replaced and does not count: with a limit of 5, a full text with
  // 2 selected still takes a key. SetText does not apply the limit.
  if (max_length_ > 0 && static_cast<int>(text_.size()) - sel_length_ >= max_length_) return;
  SetSelText(std::string(1, static_cast<char>(key)));
}

}  // namespace zephon::platform
