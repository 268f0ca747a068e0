// The start-up window "ZEPHON": prepares what the whole run relies on (the printer
// choices, the report file open on its channel, the preferences) and shows the title
// page; OK opens the menu, ESCI ends the program.
#pragma once

#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/shell_context.h"

namespace zephon {

inline constexpr std::string_view kStartupPictureName = "800X600.bmp";
inline constexpr std::string_view kBackgroundTileName = "SFONDO.BMP";

class Form1 : public platform::Form {
 public:
  explicit Form1(ShellContext& shell);

  platform::Image Image2{*this, "Image2"};  // the background tile, not shown itself
  platform::Image Image1{*this, "Image1"};  // the start-up picture
  platform::Label Label1{*this, "Label1"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::Label Label4{*this, "Label4"};  // "A 32 BIT"
  platform::Label Label3{*this, "Label3"};  // the notice, shown as "kzephon.ini" says
  platform::CommandButton Command1{*this, "Command1"};  // "&OK": opens the menu
  platform::CommandButton Command2{*this, "Command2"};  // "&ESCI": ends the program

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void PlaceControls();
  void ReadStartupSettings();
  void LoadStartupPreferences();
  void PreparePrinterChoices();

  ShellContext& shell_;
};

}  // namespace zephon
