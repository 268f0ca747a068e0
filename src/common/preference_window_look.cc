/*
 * Gives the preference windows their common controls, captions and frame. The hidden image gets
 * its picture during set-up and is tiled over the window when the frame is shown, so set-up must
 * come first.
 */
#include "common/preference_window_look.h"

#include "common/preference_fields.h"
#include "common/window_look.h"

namespace zephon {

void SetUpPreferenceControls(platform::Image& background, platform::ControlArray<platform::TextBox>& boxes,
                             platform::CommandButton& esci, platform::CommandButton& recupero) {
  background.SetVisible(false);
  background.SetPicture(MakeBackgroundTile());
  esci.SetCaption("&ESCI");
  recupero.SetCaption("&RECUPERO VALORI DI DEFAULT");
  // Tab order follows the box index, and the exit button comes right after the last box.
  for (int i = 0; i < boxes.Count(); ++i) boxes[i].SetTabIndex(i);
  esci.SetTabIndex(boxes.Count());
}

void CaptionPreferenceLabels(platform::ControlArray<platform::Label>& labels,
                             std::span<const std::string_view> further_captions) {
  for (int i = 0; i < labels.Count(); ++i) {
    const auto row = static_cast<std::size_t>(i);
    // Rows 0 to 8 take the orb captions and row 9 takes further_captions[0], so the span needs an
    // entry for each label beyond the ninth.
    labels[i].SetCaption(i < kOrbBoxes ? kOrbCaptions[row] : further_captions[row - kOrbBoxes]);
    labels[i].SetAutoSize(true);
    labels[i].SetTransparent(true);
  }
}

void ShowPreferenceWindowFrame(platform::Form& window, platform::Image& background, platform::Label& title,
                               platform::Label& subtitle) {
  MoveToFullScreen(window);
  window.SetKeyPreview(true);
  window.TileBackground(background);
  PlaceProgramTitle(window, title, 0, subtitle, window.Height() / 10);
}

}  // namespace zephon
