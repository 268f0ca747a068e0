// What the transit preferences (Form12) and the condition-search preferences (form13)
// share beyond every preference window (common/settings_window.h): a heading under
// the title, a column of nine orb boxes and a second column of further boxes, of which
// the visible ones are walked by Enter and checked by "&ESCI".
#pragma once

#include <span>
#include <string_view>

#include "common/settings_window.h"
#include "common/system_state.h"
#include "platform/controls.h"

namespace zephon {

class OrbPreferencesWindow : public SettingsWindow {
 public:
  platform::Label Label3{*this, "Label3"};  // the window's heading

 protected:
  // A place on the window, as fractions of its width and height.
  struct ButtonPlace {
    double left, right, top;
  };
  struct Layout {
    std::string_view name, caption, heading;
    double headingTop;
    double rowsPerHeight;  // box k of a column stands at (k + 3) / rowsPerHeight
    ButtonPlace esci, recupero;
    int visibleBoxes;  // the boxes after these are hidden, their values carried
    std::span<const std::string_view> secondColumnCaptions;
  };
  OrbPreferencesWindow(SystemState& state, const Layout& layout);

  void Form_Load() override;

 private:
  void PlaceControls();
  Layout layout_;
};

}  // namespace zephon
