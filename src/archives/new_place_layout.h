// Where the new-place window's controls stand, in twips, for a given screen. The
// window is as wide as the screen and keeps its designed height; the controls stand
// in five rows at sixths of the window's outer height, centred as one block.
#pragma once

#include <array>

namespace zephon {

struct ControlBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double Right() const { return left + width; }
};

struct NewPlaceLayout {
  ControlBox window;
  ControlBox label1, hScroll1, label9;
  std::array<ControlBox, 3> text8;
  ControlBox label7, text5, command3, command6;
  ControlBox label18, text15, label19, text16, label20, text17;
  ControlBox command8, command1, command7;
  int fieldFontPoints = 8;  // the boxes and their prompts
};

// A screen at least 12000 twips wide and 9000 high gets wider fields, bigger buttons
// and 12-point fields.
bool IsLargeScreen(double screen_width, double screen_height);

// `window_height`: the window's outer height; `title_width`: the width of the title
// label with its text.
NewPlaceLayout LayOutNewPlaceWindow(double screen_width, double screen_height, double window_height,
                                    double title_width);

}  // namespace zephon
