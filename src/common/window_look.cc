/*
 * Builds the background picture in memory, places windows by the screen's size in twips, and
 * dresses the two title labels. The functions keep no state between calls: each works on what it
 * is passed.
 */
#include "common/window_look.h"

#include <cmath>
#include <cstdint>

#include "platform/backend.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"

namespace zephon {

platform::Picture MakeBackgroundTile() {
  platform::Picture tile;
  tile.width_px = kBackgroundTilePixels;
  tile.height_px = kBackgroundTilePixels;
  tile.pixels.reserve(static_cast<std::size_t>(tile.width_px) * tile.height_px);
  // A fixed pseudo-random grain (a linear congruential sequence) over a warm base, so
  // every run draws the same background and the tiles join without a seam.
  std::uint32_t seed = 12345;
  // The unsigned arithmetic wraps at 32 bits, which is well defined. The grain runs from -4 to 4,
  // so the channels stay between 202 and 240 and need no clamping.
  for (int i = 0; i < tile.width_px * tile.height_px; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int grain = static_cast<int>((seed >> 16) % 9) - 4;
    tile.pixels.push_back(platform::Rgb(236 + grain, 228 + grain, 206 + grain));
  }
  return tile;
}

void MoveToFullScreen(platform::Form& form) {
  form.Move(0, 0, platform::ScreenWidthTwips(),
            platform::ScreenHeightTwips() - kFullScreenHeightShortfall_tw);
}

void CentreOnScreen(platform::Form& window) {
  // Each half is rounded down on its own: a screen 12001 wide and a window 5001 wide give 6000 -
  // 2500 = 3500.
  window.Move(std::floor(platform::ScreenWidthTwips() / 2) - std::floor(window.Width() / 2),
              std::floor(platform::ScreenHeightTwips() / 2) - std::floor(window.Height() / 2));
}

void CentreHorizontally(platform::Control& control, double width) {
  control.SetLeft((width - control.Width()) / 2);
}

bool ClickButtonOfLetter(int& key, std::span<const std::pair<char, platform::CommandButton*>> letters) {
  for (const auto& [letter, button] : letters) {
    // The listed letters must be capitals, since the other case is reached by adding 32: 'M' (77)
    // also answers to 109.
    if (key != letter && key != letter + ('a' - 'A')) continue;
    key = 0;
    if (button->IsUsable()) button->FireClick();
    return true;
  }
  return false;
}

void PlaceProgramTitle(platform::Form& form, platform::Label& title, double title_top,
                       platform::Label& subtitle, double subtitle_top) {
  struct Look {
    platform::Label& label;
    std::string_view caption;
    double size_pt, top;
    platform::Color colour;
  };
  for (const Look& look : {Look{title, platform::kApplicationTitle, 36, title_top, kTitleBlue},
                           Look{subtitle, kProgramSubtitle, 12, subtitle_top, kSubtitleDarkRed}}) {
    look.label.SetFont({"Times New Roman", look.size_pt, true, false, false});
    look.label.SetTransparent(true);
    look.label.SetAutoSize(true);
    look.label.SetCaption(look.caption);
    look.label.SetForeColor(look.colour);
    look.label.SetTop(look.top);
    // Comes last because it reads the label's width, which follows from the font and caption set
    // above.
    CentreHorizontally(look.label, form.Width());
  }
}

}  // namespace zephon
