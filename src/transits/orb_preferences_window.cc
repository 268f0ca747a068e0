#include "transits/orb_preferences_window.h"

#include "common/confirm_exit.h"
#include "common/preference_fields.h"
#include "common/preference_record.h"
#include "common/window_look.h"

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
  Image2.SetVisible(false);
  Image2.SetPicture(MakeBackgroundTile());
  for (int i = 0; i < Label1.Count(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    Label1[i].SetCaption(i < kOrbBoxes ? kOrbCaptions[k] : layout.secondColumnCaptions[k - kOrbBoxes]);
    Label1[i].SetAutoSize(true);
    Label1[i].SetTransparent(true);
    Label1[i].SetVisible(i < layout.visibleBoxes);
    Text1[i].SetVisible(i < layout.visibleBoxes);
    Text1[i].SetTabIndex(i);
  }
  Command1.SetCaption("&ESCI");
  Command2.SetCaption("&RECUPERO VALORI DI DEFAULT");
  Command1.SetTabIndex(Text1.Count());
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
}

void OrbPreferencesWindow::Form_Load() {
  MoveToFullScreen(*this);
  SetKeyPreview(true);
  TileBackground(Image2);
  PlaceProgramTitle(*this, Label5, 0, Label2, Height() / 10);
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

void OrbPreferencesWindow::Command1_Click() {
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
