// Layout shared by the full-screen windows (the menu, the research window): the whole
// screen less 400 twips, and the program's title and subtitle centred near the top; and
// the centring of the smaller windows.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

inline constexpr double kFullScreenHeightShortfall_tw = 400;
inline constexpr platform::Color kTitleBlue = platform::Rgb(0, 0, 255);
inline constexpr platform::Color kSubtitleDarkRed = platform::Rgb(192, 0, 0);
inline constexpr platform::Color kWindowGrey = platform::Rgb(192, 192, 192);

void MoveToFullScreen(platform::Form& form);

// Centres `window` on the screen.
void CentreOnScreen(platform::Form& window);

// Sets the control's left so that it stands in the middle of `width`.
void CentreHorizontally(platform::Control& control, double width);

// "KALVIX ZEPHON" in blue Times New Roman 36 bold and "PROGRAMMI DI ASTROLOGIA
// PROFESSIONALE" in dark red Times New Roman 12 bold, transparent, sized to their
// text and centred at the given heights.
void PlaceProgramTitle(platform::Form& form, platform::Label& title, double title_top,
                       platform::Label& subtitle, double subtitle_top);

}  // namespace zephon
