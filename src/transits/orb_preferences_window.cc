/*
 * Builds a two-column preference window from a Layout: the constructor derives the counts the base
 * class needs and hides the surplus boxes, and Form_Load sets the heading, places the controls by
 * fractions of the window and then shows the operator's settings record.
 */
#include "transits/orb_preferences_window.h"

#include "common/preference_fields.h"
#include "common/settings_record.h"
#include "common/window_look.h"

namespace zephon {
namespace {

constexpr double kBoxWidth_tw = 1095, kBoxHeight_tw = 375, kButtonHeight_tw = 1215;

int BoxCount(std::span<const std::string_view> second_column_captions) {
  return kOrbBoxes + static_cast<int>(second_column_captions.size());
}

}  // namespace

// The base is constructed before layout_, so the counts come from the parameter. layout_ copies
// the views and the span, not the texts behind them; these must outlive the window.
OrbPreferencesWindow::OrbPreferencesWindow(SystemState& state, const Layout& layout)
    : SettingsWindow(state, std::string(layout.name), layout.caption,
                     {.captions = BoxCount(layout.secondColumnCaptions),
                      .boxes = BoxCount(layout.secondColumnCaptions),
                      .walked = layout.visibleBoxes,
                      .checked = layout.visibleBoxes}),
      layout_(layout) {
  CaptionBoxes(layout.secondColumnCaptions);
  for (int i = 0; i < Label1.Count(); ++i) {
    Label1[i].SetVisible(i < layout.visibleBoxes);
    Text1[i].SetVisible(i < layout.visibleBoxes);
  }
}

void OrbPreferencesWindow::Form_Load() {
  ShowFrame();
  Label3.SetFont({"Times New Roman", 12, true});
  Label3.SetForeColor(kSubtitleDarkRed);
  Label3.SetTransparent(true);
  Label3.SetAutoSize(true);
  Label3.SetCaption(layout_.heading);
  Label3.SetTop(Height() * layout_.headingTop);
  CentreHorizontally(Label3, Width());
  PlaceControls();
  ShowRecord(kOperatorSettingsRecord);
}

void OrbPreferencesWindow::PlaceControls() {
  const double w = Width(), h = Height();
  for (int i = 0; i < Text1.Count(); ++i) {
    // Both columns share the same rows: box 0 and box kOrbBoxes each stand at 3 / rowsPerHeight of
    // the height.
    const bool orb = i < kOrbBoxes;
    const double top = h * ((orb ? i : i - kOrbBoxes) + 3) / layout_.rowsPerHeight;
    Label1[i].Move(w * (orb ? 0.05 : 0.5), top);
    Text1[i].Move(w * (orb ? 0.3 : 0.8), top, kBoxWidth_tw, kBoxHeight_tw);
  }
  const auto place = [&](platform::CommandButton& button, const ButtonPlace& at) {
    button.Move(w * at.left, h * at.top, w * (at.right - at.left), kButtonHeight_tw);
  };
  place(Command1, layout_.esci);
  place(Command2, layout_.recupero);
}

}  // namespace zephon
