/*
 * Places windows and the program title from the sizes that the screen, form and controls report at
 * the moment of the call, in twips. Anything that changes a size therefore has to come before the
 * centring.
 */
#include "windows/window_layout.h"

#include <cmath>

#include "platform/dialogs.h"

namespace zephon {

void MoveToFullScreen(platform::Form& form) {
  form.Move(0, 0, platform::ScreenWidthTwips(),
            platform::ScreenHeightTwips() - kFullScreenHeightShortfall_tw);
}

void CentreOnScreen(platform::Form& window) {
  // Each half is rounded down by itself: a screen of 15360 and a window of 6001 give 7680 - 3000 =
  // 4680.
  window.Move(std::floor(platform::ScreenWidthTwips() / 2) - std::floor(window.Width() / 2),
              std::floor(platform::ScreenHeightTwips() / 2) - std::floor(window.Height() / 2));
}

void CentreHorizontally(platform::Control& control, double width) {
  control.SetLeft((width - control.Width()) / 2);
}

void PlaceProgramTitle(platform::Form& form, platform::Label& title, double title_top,
                       platform::Label& subtitle, double subtitle_top) {
  struct Look {
    // A reference, so the loop sets up the caller's own labels.
    platform::Label& label;
    std::string_view caption;
    double size_pt, top;
    platform::Color colour;
  };
  for (const Look& look : {Look{title, platform::kApplicationTitle, 36, title_top, kTitleBlue},
                           Look{subtitle, "PROGRAMMI DI ASTROLOGIA PROFESSIONALE", 12, subtitle_top,
                                kSubtitleDarkRed}}) {
    look.label.SetFont({"Times New Roman", look.size_pt, true, false, false});
    look.label.SetTransparent(true);
    look.label.SetAutoSize(true);
    look.label.SetCaption(look.caption);
    look.label.SetForeColor(look.colour);
    look.label.SetTop(look.top);
    // Comes last because, with auto-size on, font and caption decide the label's width.
    CentreHorizontally(look.label, form.Width());
  }
}

}  // namespace zephon
