#include "transits/orb_preferences_window.h"

#include "common/confirm_exit.h"
#include "common/preference_fields.h"
#include "common/preference_record.h"
#include "common/preference_window_look.h"
#include "common/window_look.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

constexpr double kBoxWidth_tw = 1095, kBoxHeight_tw = 375, kButtonHeight_tw = 1215;

}  // namespace

OrbPreferencesWindow::OrbPreferencesWindow(SystemState& state, const Layout& layout)
    : platform::Form(std::string(layout.name)),
      Label1(*this, "Label1", kOrbBoxes + static_cast<int>(layout.secondColumnCaptions.size())),
      Text1(*this, "Text1", kOrbBoxes + static_cast<int>(layout.secondColumnCaptions.size())),
      state_(state),
      layout_(layout) {
  SetCaption(layout.caption);
  SetUpPreferenceControls(Image2, Text1, Command1, Command2);
  CaptionPreferenceLabels(Label1, layout.secondColumnCaptions);
  for (int i = 0; i < Label1.Count(); ++i) {
    Label1[i].SetVisible(i < layout.visibleBoxes);
    Text1[i].SetVisible(i < layout.visibleBoxes);
  }
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
}

void OrbPreferencesWindow::Form_Load() {
  ShowPreferenceWindowFrame(*this, Image2, Label5, Label2);
  Label3.SetFont({"Times New Roman", 12, true});
  Label3.SetForeColor(kSubtitleDarkRed);
  Label3.SetTransparent(true);
  Label3.SetAutoSize(true);
  Label3.SetCaption(layout_.heading);
  Label3.SetTop(Height() * layout_.headingTop);
  CentreHorizontally(Label3, Width());
  PlaceControls();
  ShowRecord(kOperatorPreferenceRecord);
}

void OrbPreferencesWindow::PlaceControls() {
  const double w = Width(), h = Height();
  for (int i = 0; i < Text1.Count(); ++i) {
    const bool orb = i < kOrbBoxes;
    const double top = h * ((orb ? i : i - kOrbBoxes) + 3) / layout_.rowsPerHeight;
    Label1[i].Move(w * (orb ? 0.05 : 0.5), top);
    Text1[i].Move(w * (orb ? 0.3 : 0.8), top, kBoxWidth_tw, kBoxHeight_tw);
  }
  Command1.Move(w * layout_.esciLeft, h * layout_.esciTop, w * (layout_.esciRight - layout_.esciLeft), kButtonHeight_tw);
  Command2.Move(w * layout_.recuperoLeft, h * layout_.recuperoTop, w * (layout_.recuperoRight - layout_.recuperoLeft),
                kButtonHeight_tw);
}

// Such a box would be read as 0, which switches its orb off.
bool OrbPreferencesWindow::ValueRefused() {
  for (int i = 0; i < layout_.visibleBoxes; ++i) {
    if (IsAcceptablePreferenceText(Text1[i].Text())) continue;
    platform::MsgBox(PreferenceRefusal(Label1[i].Caption()));
    Text1[i].SetFocus();
    return true;
  }
  return false;
}

void OrbPreferencesWindow::Command1_Click() {
  if (ValueRefused()) return;
  SaveBoxes();
  Hide();
  Unload();
}

void OrbPreferencesWindow::Command2_Click() { ShowRecord(kFactoryPreferenceRecord); }

void OrbPreferencesWindow::Text1_KeyPress(int index, int& key) {
  if (key != platform::kKeyEnter) return;
  key = 0;
  if (index + 1 < layout_.visibleBoxes) {
    Text1[index + 1].SetFocus();
  } else {
    Command1.SetFocus();
  }
}

void OrbPreferencesWindow::Form_KeyPress(int& key) {
  if (key != platform::kKeyEscape) return;
  key = 0;
  ConfirmExit();
}

}  // namespace zephon
