/*
 * Gives captioned controls their own behaviour: a label can fit itself to its caption, and buttons
 * and boxes turn a new value or a key into Click. Values are stored and shown before Click fires,
 * so a handler reads the new state.
 */
#include "platform/buttons_and_labels.h"

#include <algorithm>
#include <cmath>

#include "platform/control_host.h"
#include "platform/keys.h"

namespace zephon::platform {

Label::Label(ControlHost& host, std::string name, int index)
    : CaptionedControl(host, std::move(name), ControlKind::Label, index) {}

void Label::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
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
  const TextExtent extent = CurrentBackend().MeasureText(GetFont(), CaptionWithoutAccelerator(Caption()));
  if (word_wrap_ && Width() > 0) {
    // A caption 2500 twips wide in a label of 1000 needs ceil(2.5) = 3 lines; the lower bound
    // keeps one line for an empty caption. The width is divided evenly, without regard to where
    // words break.
    const double lines = std::max(1.0, std::ceil(extent.width_tw / Width()));
    SetHeight(lines * extent.height_tw);
  } else {
    Move(Left(), Top(), extent.width_tw, extent.height_tw);
  }
}

CommandButton::CommandButton(ControlHost& host, std::string name, int index)
    : CaptionedControl(host, std::move(name), ControlKind::CommandButton, index) {}

void CommandButton::DefaultKeyAction(int key) {
  if (key == kKeyEnter || key == kKeySpace) FireClick();
}

OptionButton::OptionButton(ControlHost& host, std::string name, int index)
    : CaptionedControl(host, std::move(name), ControlKind::OptionButton, index) {}

void OptionButton::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Notify(Aspect::Value);
  // A cleared button stops here, so it fires no Click and does not go on to clear others in turn.
  if (!value) return;
  for (Control* other : Host().Controls()) {
    // Buttons standing directly on the window have a null container and so form one group of their
    // own.
    if (other == this || other->Kind() != ControlKind::OptionButton || other->Container() != Container()) continue;
    static_cast<OptionButton*>(other)->SetValue(false);
  }
  FireClick();
}

CheckBox::CheckBox(ControlHost& host, std::string name, int index)
    : CaptionedControl(host, std::move(name), ControlKind::CheckBox, index) {}

void CheckBox::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Notify(Aspect::Value);
  FireClick();
}

}  // namespace zephon::platform
