#include "run_program.h"

#include "platform/form.h"

namespace zephon {
namespace {

// Stands in for the start-up window until the application shell provides it.
class StartWindow : public platform::Form {
 public:
  StartWindow() : Form("StartWindow") {
    Command1.OnClick([this] { Unload(); });
  }
  platform::Label Label1{*this, "Label1"};
  platform::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override {
    SetCaption("KALVIX ZEPHON");
    Move((platform::ScreenWidthTwips() - 6000) / 2, (platform::ScreenHeightTwips() - 3000) / 2, 6000, 3000);
    Label1.SetFontName("Times New Roman");
    Label1.SetFontSize(24);
    Label1.SetFontBold(true);
    Label1.SetForeColor(platform::Rgb(0, 0, 255));
    Label1.SetTransparent(true);
    Label1.SetCaption("KALVIX ZEPHON");
    Label1.SetAutoSize(true);
    Label1.Move((ScaleWidth() - Label1.Width()) / 2, 400);
    Command1.SetCaption("&ESCI");
    Command1.Move((ScaleWidth() - 1215) / 2, 1500, 1215, 375);
  }
};

}  // namespace

void RunProgram(SystemState& state) {
  StartWindow window;
  window.ShowModal();
}

}  // namespace zephon
