// The menu "MENU": 36 program buttons in a six by six grid with a help line under
// them. A button stores its program's code and opens the program's window: through the
// count dialog to the input window, or straight to a window of its own.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/menu_table.h"
#include "shell/shell_context.h"

namespace zephon {

inline constexpr std::string_view kInstructionsFileName = "ISTRUZIO.TXT";

class form2 : public platform::Form {
 public:
  explicit form2(ShellContext& shell);

  platform::Image Image1{*this, "Image1"};  // the background tile, not shown itself
  platform::Label Label1{*this, "Label1"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::Label Label4{*this, "Label4"};  // "A 32 BIT"
  platform::Label aiuto{*this, "aiuto"};    // the help line of the button under the pointer
  // The programs: button i starts the program of code i + 1 (common/program_table.h).
  platform::ControlArray<platform::CommandButton> Command1{*this, "Command1", kMenuButtons};

  void Command1_Click(int index);
  void Command1_MouseMove(int index);

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void PlaceControls();
  // A fresh count dialog titled `title`, so that every opening starts with empty boxes
  // and no count of an earlier opening; then the input window when a count is not 0.
  void AskCountsThenEnterCharts(std::string_view title);
  void ShowResearchWindow();
  void EnterCharts();
  void ShowInstructions();

  ShellContext& shell_;
};

}  // namespace zephon
