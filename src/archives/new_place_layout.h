// Where the new-place window's controls stand, in twips, for a given screen. The
// window is as wide as the screen and keeps its designed height; the controls stand
// in five rows at sixths of the window's outer height, centred as one block.
#pragma once

#include <array>

#include "common/window_look.h"

namespace zephon {

struct NewPlaceLayout {
  TwipsRect window;
  TwipsRect label1, hScroll1, label9;
  std::array<TwipsRect, 3> text8;
  TwipsRect label7, text5, command3, command6;
  TwipsRect label18, text15, label19, text16, label20, text17;
  TwipsRect command8, command1, command7;
  int fieldFontPoints = 8;  // the boxes and their prompts
};

// A large screen (IsLargeScreen) gets wider fields, bigger buttons and 12-point
// fields. `window_height`: the window's outer height; `title_width`: the width of the title
// label with its text.
NewPlaceLayout LayOutNewPlaceWindow(double screen_width, double screen_height, double window_height,
                                    double title_width);

}  // namespace zephon
