// What every preference window is (the general, couple, transit and condition-search
// preferences), over the settings file it edits (common/settings_record.h): the
// program's title and subtitle over a full-screen tiled frame, the nine orbs' boxes and
// further boxes after them, each with its caption; "&ESCI" saves the boxes as record 2
// of the window's file and closes, "&RECUPERO VALORI DI DEFAULT" shows record 1 (or
// what stands in for it) without saving, Enter walks the boxes in order to "&ESCI",
// Escape asks ConfirmExit; closing the window any other way saves nothing. "&ESCI"
// refuses a checked box that holds no number, "N" or nothing, with a message and the
// focus on it, and saves nothing. Each window places its controls and reads and writes
// its own file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class SettingsWindow : public platform::Form {
 public:
  platform::Label Label5{*this, "Label5"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::Image Image2{*this, "Image2"};  // the background tile, not shown itself
  platform::ControlArray<platform::Label> Label1;    // the captions, the nine orbs' first
  platform::ControlArray<platform::TextBox> Text1;   // the nine orbs, then the further values
  platform::CommandButton Command1{*this, "Command1"};  // "&ESCI": saves and closes
  platform::CommandButton Command2{*this, "Command2"};  // "&RECUPERO VALORI DI DEFAULT"

  void Command1_Click();
  void Command2_Click();
  void Text1_KeyPress(int index, int& key);

 protected:
  struct Boxes {
    int captions = 0;  // Label1's count
    int boxes = 0;     // Text1's count
    int walked = 0;    // the first boxes, which Enter walks through before "&ESCI"
    int checked = 0;   // the first boxes, which "&ESCI" checks before it saves
    // Escape asks ConfirmExit only in a box, not wherever the focus stands.
    bool escapeInBoxesOnly = false;
  };
  SettingsWindow(SystemState& state, std::string name, std::string_view caption, const Boxes& boxes);

  void Form_KeyPress(int& key) override;

  // Captions Label1: the nine orbs' captions, then `further_captions` in order.
  void CaptionBoxes(std::span<const std::string_view> further_captions);
  // Full screen with key preview, the background tiled, the title and the subtitle.
  void ShowFrame();

  // Record `number` of the window's file (or what stands in for it) into the boxes.
  virtual void ShowRecord(int number) = 0;
  // The boxes as record 2 of the window's file.
  virtual void SaveBoxes() = 0;

  // Box k shows text k, or value k as PreferenceValueText writes it; and back.
  void ShowTexts(std::span<const std::string> texts);
  void ShowValues(std::span<const double> values);
  void ReadTexts(std::span<std::string> texts) const;
  void ReadValues(std::span<double> values) const;

  SystemState& state_;

 private:
  bool ValueRefused();
  bool AskedExit(int& key);

  Boxes boxes_;
};

}  // namespace zephon
