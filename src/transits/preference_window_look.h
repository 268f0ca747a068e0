// What the transit preferences and the condition-search preferences windows share:
// their captions and boxes, their three title lines and the Enter key that walks
// through the boxes to "&ESCI".
#pragma once

#include <span>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

// The tile picture (not shown itself), each caption transparent and sized to its
// text, box i in tab position i.
void SetUpPreferenceControls(platform::Image& tile, platform::ControlArray<platform::Label>& captions,
                             platform::ControlArray<platform::TextBox>& boxes,
                             std::span<const std::string_view> caption_texts);

// "KALVIX ZEPHON" at the top, the subtitle at a tenth of the height and `heading` in
// dark red Times New Roman 12 bold at `heading_top`, all three centred.
void PlacePreferenceTitles(platform::Form& form, platform::Label& title, platform::Label& subtitle,
                           platform::Label& heading, std::string_view heading_text, double heading_top);

// Enter in box `index` moves the focus to the next box, from `last_box` to `exit`;
// other keys are left to the box.
void MoveOnAtEnter(platform::ControlArray<platform::TextBox>& boxes, int index, int last_box,
                   platform::CommandButton& exit, int& key);

}  // namespace zephon
