// The look that the program's windows share: the title and subtitle in their colours,
// the background tile, the full-screen and centring rules, the large-screen rule and
// the rectangle every layout computes in. A library of its own (zephon_window_look),
// so that the windows of the input, the archives, the wheels and the shell share it
// without including one another, and the engine links none of it.
#pragma once

#include <span>
#include <utility>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace zephon {

inline constexpr platform::Color kTitleBlue = platform::Rgb(0, 0, 255);
inline constexpr platform::Color kSubtitleDarkRed = platform::Rgb(192, 0, 0);
inline constexpr platform::Color kWindowGrey = platform::Rgb(192, 192, 192);
inline constexpr std::string_view kProgramSubtitle = "PROGRAMMI DI ASTROLOGIA PROFESSIONALE";

// A control's place in twips (15 to a pixel at the usual density).
struct TwipsRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double Right() const { return left + width; }
};

// A screen at least this wide and high gets the large layouts of the input and
// new-place windows: wider fields, bigger buttons, 12-point text.
inline constexpr double kLargeScreenWidth_tw = 12000;
inline constexpr double kLargeScreenHeight_tw = 9000;
constexpr bool IsLargeScreen(double screen_width_tw, double screen_height_tw) {
  return screen_width_tw >= kLargeScreenWidth_tw && screen_height_tw >= kLargeScreenHeight_tw;
}

// The small square picture tiled over the windows' backgrounds: a pale parchment
// grain, made here rather than read from a file so that no window ever lacks it.
inline constexpr int kBackgroundTilePixels = 103;  // 1548 twips at 15 twips a pixel
platform::Picture MakeBackgroundTile();

// The whole screen less 400 twips of height, from the top left corner.
inline constexpr double kFullScreenHeightShortfall_tw = 400;
void MoveToFullScreen(platform::Form& form);

// Centres `window` on the screen.
void CentreOnScreen(platform::Form& window);

// Sets the control's left so that it stands in the middle of `width`.
void CentreHorizontally(platform::Control& control, double width);

// The letter keys of a window whose buttons answer to fixed letters: a key that is one
// of the letters, in either case, is swallowed and clicks its button when the button
// is usable. Returns whether it was one of them.
bool ClickButtonOfLetter(int& key, std::span<const std::pair<char, platform::CommandButton*>> letters);

// "KALVIX ZEPHON" in blue Times New Roman 36 bold and "PROGRAMMI DI ASTROLOGIA
// PROFESSIONALE" in dark red Times New Roman 12 bold, transparent, sized to their
// text and centred at the given heights.
void PlaceProgramTitle(platform::Form& form, platform::Label& title, double title_top,
                       platform::Label& subtitle, double subtitle_top);

}  // namespace zephon
