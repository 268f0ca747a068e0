// Labels, command buttons, option buttons and check boxes: the controls that show a
// caption (CaptionedControl, in control.h) besides the frame.
#pragma once

#include <string>

#include "platform/control.h"

namespace zephon::platform {

class Label : public CaptionedControl {
 public:
  Label(ControlHost& host, std::string name, int index = -1);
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
  bool IsFocusable() const override { return false; }

 protected:
  void ContentChanged() override;

 private:
  bool auto_size_ = false;
  bool word_wrap_ = false;
  bool transparent_ = false;
  Alignment alignment_ = Alignment::Left;
};

class CommandButton : public CaptionedControl {
 public:
  CommandButton(ControlHost& host, std::string name, int index = -1);
  void DefaultKeyAction(int key) override;
};

class OptionButton : public CaptionedControl {
 public:
  OptionButton(ControlHost& host, std::string name, int index = -1);
  bool Value() const { return value_; }
  // True clears the other option buttons of the same container and fires Click.
  void SetValue(bool value);

 protected:
  void ActByUser() override { SetValue(true); }

 private:
  bool value_ = false;
};

class CheckBox : public CaptionedControl {
 public:
  CheckBox(ControlHost& host, std::string name, int index = -1);
  bool Value() const { return value_; }
  // Another value fires Click.
  void SetValue(bool value);

 protected:
  void ActByUser() override { SetValue(!value_); }

 private:
  bool value_ = false;
};

}  // namespace zephon::platform
