// The controls that show a caption: labels, command buttons, option buttons and check
// boxes. A "&" in a caption marks its accelerator letter (keys.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/control.h"

namespace zephon::platform {

class Label : public Control {
 public:
  Label(ControlHost& host, std::string name, int index = -1);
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
  bool IsFocusable() const override { return false; }

 protected:
  void ContentChanged() override;

 private:
  std::string caption_;
  bool auto_size_ = false;
  bool word_wrap_ = false;
  bool transparent_ = false;
  Alignment alignment_ = Alignment::Left;
};

class CommandButton : public Control {
 public:
  CommandButton(ControlHost& host, std::string name, int index = -1);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  void DefaultKeyAction(int key) override;

 private:
  std::string caption_;
};

class OptionButton : public Control {
 public:
  OptionButton(ControlHost& host, std::string name, int index = -1);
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
  CheckBox(ControlHost& host, std::string name, int index = -1);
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

}  // namespace zephon::platform
