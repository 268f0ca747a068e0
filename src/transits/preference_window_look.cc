/*
 * Gives preference windows their common look and Enter key handling through free functions that
 * work on the controls passed in and keep no state of their own.
 */
#include "transits/preference_window_look.h"

#include "common/window_look.h"

namespace zephon {

void SetUpPreferenceControls(platform::Image& tile, platform::ControlArray<platform::Label>& captions,
                             platform::ControlArray<platform::TextBox>& boxes,
                             std::span<const std::string_view> caption_texts) {
  tile.SetVisible(false);
  tile.SetPicture(MakeBackgroundTile());
  for (int i = 0; i < captions.Count(); ++i) {
    // caption_texts needs at least as many entries as there are captions; the index is not
    // checked.
    captions[i].SetCaption(caption_texts[static_cast<std::size_t>(i)]);
    captions[i].SetAutoSize(true);
    captions[i].SetTransparent(true);
  }
  for (int i = 0; i < boxes.Count(); ++i) boxes[i].SetTabIndex(i);
}

void PlacePreferenceTitles(platform::Form& form, platform::Label& title, platform::Label& subtitle,
                           platform::Label& heading, std::string_view heading_text, double heading_top) {
  PlaceProgramTitle(form, title, 0, subtitle, form.Height() / 10);
  heading.SetFont({"Times New Roman", 12, true});
  heading.SetForeColor(kSubtitleDarkRed);
  heading.SetTransparent(true);
  heading.SetAutoSize(true);
  heading.SetCaption(heading_text);
  heading.SetTop(heading_top);
  CentreHorizontally(heading, form.Width());
}

void MoveOnAtEnter(platform::ControlArray<platform::TextBox>& boxes, int index, int last_box,
                   platform::CommandButton& exit, int& key) {
  if (key != platform::kKeyEnter) return;
  key = 0;
  // With last_box 8, Enter in box 7 goes to box 8 and Enter in box 8 to the exit button, so boxes
  // after last_box are never given the focus here.
  if (index < last_box) {
    boxes[index + 1].SetFocus();
  } else {
    exit.SetFocus();
  }
}

}  // namespace zephon
