// What the transit preferences (Form12) and the condition-search preferences (form13)
// share: the title lines, a column of nine orb boxes with their captions and a second
// column of further boxes, "&ESCI" saving the boxes as record 2 of the window's file,
// "&RECUPERO VALORI DI DEFAULT" showing record 1 without saving, Enter walking through
// the visible boxes to "&ESCI", Escape asking ConfirmExit; closing the window any
// other way saves nothing.
#pragma once

#include <span>
#include <string_view>

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class OrbPreferencesWindow : public platform::Form {
 public:
  platform::Label Label5{*this, "Label5"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::Label Label3{*this, "Label3"};  // the window's heading
  platform::Image Image2{*this, "Image2"};  // the background tile, not shown itself
  platform::ControlArray<platform::Label> Label1;    // the boxes' captions
  platform::ControlArray<platform::TextBox> Text1;   // the nine orbs, then the second column
  platform::CommandButton Command1{*this, "Command1"};  // "&ESCI": saves and closes
  platform::CommandButton Command2{*this, "Command2"};  // "&RECUPERO VALORI DI DEFAULT"

  void Command1_Click();
  void Command2_Click();
  void Text1_KeyPress(int index, int& key);

 protected:
  // Where things stand, as fractions of the window's width and height.
  struct Layout {
    std::string_view name, caption, heading;
    double headingTop;
    double rowsPerHeight;  // box k of a column stands at (k + 3) / rowsPerHeight
    double esciLeft, esciRight, esciTop;
    double recuperoLeft, recuperoRight, recuperoTop;
    int visibleBoxes;  // the boxes after these are hidden, their values carried
    std::span<const std::string_view> secondColumnCaptions;
  };
  OrbPreferencesWindow(SystemState& state, const Layout& layout);

  void Form_Load() override;
  void Form_KeyPress(int& key) override;
  // Record `number` of the window's file (or what stands in for it) into the boxes.
  virtual void ShowRecord(int number) = 0;
  // The boxes as record 2 of the window's file.
  virtual void SaveBoxes() = 0;

  SystemState& state_;

 private:
  void PlaceControls();
  Layout layout_;
};

}  // namespace zephon
