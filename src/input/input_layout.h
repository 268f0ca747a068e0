// Where the controls of the input window go: the design sizes, the sizes on large
// screens and the rows and columns computed from the screen size when the window loads.
// All lengths are twips (15 to a pixel at the usual density). Controls are named as the
// window names them, an index in brackets: "Text2(0)", "command7".
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/window_look.h"

namespace zephon {

// A large screen (IsLargeScreen) gets the large layout.
inline constexpr int kDesignFontSize = 8;
inline constexpr int kLargeFontSize = 12;

struct Form4Layout {
  TwipsRect window;
  int font_size = kDesignFontSize;  // of the text boxes, Combo1 and most labels
  std::map<std::string, TwipsRect, std::less<>> controls;

  const TwipsRect& operator[](std::string_view name) const;
};

Form4Layout ComputeForm4Layout(double screen_width, double screen_height);

// Left edge that centres a control of `width` in a window of `window_width` (the
// fraction dropped): the titles and the chart-number label.
double CentredLeft(double window_width, double width);

}  // namespace zephon
