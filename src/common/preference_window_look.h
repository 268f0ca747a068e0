// What the preference windows (general, couple, transit and condition-search) share:
// the hidden background image, the "&ESCI" and "&RECUPERO VALORI DI DEFAULT" buttons
// reached after the boxes, the boxes' captions with the nine orbs first, and the
// full-screen tiled frame under the program's title. Each window binds its own events.
#pragma once

#include <span>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

// Hides `background` and gives it the tile; captions the two buttons; the tab order
// runs through `boxes` in order, then to `esci`.
void SetUpPreferenceControls(platform::Image& background, platform::ControlArray<platform::TextBox>& boxes,
                             platform::CommandButton& esci, platform::CommandButton& recupero);

// Captions `labels` with the nine orbs' captions, then `further_captions` in order;
// each label transparent and sized to its text.
void CaptionPreferenceLabels(platform::ControlArray<platform::Label>& labels,
                             std::span<const std::string_view> further_captions);

// Full screen with key preview, the background tiled from `background`, `title` at
// the top and `subtitle` a tenth of the height down.
void ShowPreferenceWindowFrame(platform::Form& window, platform::Image& background, platform::Label& title,
                               platform::Label& subtitle);

}  // namespace zephon
