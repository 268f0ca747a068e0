// The chart-count dialog "SCELTA": how many natal charts, solar returns and lunar
// returns the chosen program is to handle. CONTINUA sets the job's ChartCounts (see
// chart_count_rules.h); MENU and the window's close box leave every count at 0.
#pragma once

#include <string_view>

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class Form8 : public platform::Form {
 public:
  explicit Form8(SystemState& state);

  // What the menu sets before showing the dialog: the title (the menu button's caption
  // without its "&") and the rows and questions of state.job.programCode.
  void SetUpForProgram(std::string_view menu_caption);

  platform::Label Label2{*this, "Label2"};  // the program's name
  // The questions and answers: natal charts, solar returns, lunar returns.
  platform::ControlArray<platform::Label> Label1{*this, "Label1", 3};
  platform::ControlArray<platform::TextBox> Text1{*this, "Text1", 3};
  platform::CommandButton Command1{*this, "Command1"};  // "&CONTINUA": sets the counts
  platform::CommandButton Command3{*this, "Command3"};  // "&MENU": no charts, back to the menu
  platform::CommandButton Command2{*this, "Command2"};  // "&ESCI": asks to end the program

  void Command1_Click();
  void Command3_Click();
  void Command2_Click();
  void Text1_KeyPress(int index, int& key);

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;
  void Form_Unload(int& cancel) override;

 private:
  void ZeroCounts();
  void Close();
  bool IsShown(int row) const;

  SystemState& state_;
  bool closing_ = false;
};

}  // namespace zephon
