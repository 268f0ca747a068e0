/*
 * Builds the controls of a preference window, moves texts and numbers between its boxes and the
 * caller's spans, and handles its buttons and keys. The two buttons end in ShowRecord and
 * SaveBoxes, which the derived window supplies together with the file behind them. The constructor
 * neither captions the boxes nor lays out the frame nor loads a record: CaptionBoxes, ShowFrame
 * and the Show functions are there for the derived window to call.
 */
#include "common/settings_window.h"

#include <utility>

#include "common/confirm_exit.h"
#include "common/preference_fields.h"
#include "common/settings_record.h"
#include "common/window_look.h"
#include "platform/dialogs.h"

namespace zephon {

SettingsWindow::SettingsWindow(SystemState& state, std::string name, std::string_view caption, const Boxes& boxes)
    : platform::Form(std::move(name)),
      Label1(*this, "Label1", boxes.captions),
      Text1(*this, "Text1", boxes.boxes),
      state_(state),
      boxes_(boxes) {
  SetCaption(caption);
  Image2.SetVisible(false);
  Image2.SetPicture(MakeBackgroundTile());
  Command1.SetCaption("&ESCI");
  Command2.SetCaption("&RECUPERO VALORI DI DEFAULT");
  // Tab follows the box order, and "&ESCI" takes the index right after the last box.
  for (int i = 0; i < Text1.Count(); ++i) Text1[i].SetTabIndex(i);
  Command1.SetTabIndex(Text1.Count());
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
}

void SettingsWindow::CaptionBoxes(std::span<const std::string_view> further_captions) {
  for (int i = 0; i < Label1.Count(); ++i) {
    const auto row = static_cast<std::size_t>(i);
    // With nine orbs, label 9 takes further_captions[0], so the span must hold at least
    // Label1.Count() - kOrbBoxes captions.
    Label1[i].SetCaption(i < kOrbBoxes ? kOrbCaptions[row] : further_captions[row - kOrbBoxes]);
    Label1[i].SetAutoSize(true);
    Label1[i].SetTransparent(true);
  }
}

void SettingsWindow::ShowFrame() {
  MoveToFullScreen(*this);
  SetKeyPreview(true);
  TileBackground(Image2);
  PlaceProgramTitle(*this, Label5, 0, Label2, Height() / 10);
}

void SettingsWindow::ShowTexts(std::span<const std::string> texts) {
  // The span must hold at least Text1.Count() entries; the same goes for the three functions
  // below.
  for (int i = 0; i < Text1.Count(); ++i) Text1[i].SetText(texts[static_cast<std::size_t>(i)]);
}

void SettingsWindow::ShowValues(std::span<const double> values) {
  for (int i = 0; i < Text1.Count(); ++i) Text1[i].SetText(PreferenceValueText(values[static_cast<std::size_t>(i)]));
}

void SettingsWindow::ReadTexts(std::span<std::string> texts) const {
  for (int i = 0; i < Text1.Count(); ++i) texts[static_cast<std::size_t>(i)] = Text1[i].Text();
}

void SettingsWindow::ReadValues(std::span<double> values) const {
  for (int i = 0; i < Text1.Count(); ++i) values[static_cast<std::size_t>(i)] = ReadPreferenceValue(Text1[i].Text());
}

// Such a box would be read as 0, which switches its orb off, or, beyond a turn, make
// the saved record read back as damaged.
bool SettingsWindow::ValueRefused() {
  // Stops at the first refused box, so one press gives at most one message. The message names the
  // box by the label of the same index, so labels and boxes must keep the same order.
  for (int i = 0; i < boxes_.checked; ++i) {
    if (IsAcceptablePreferenceText(Text1[i].Text())) continue;
    platform::MsgBox(PreferenceRefusal(Label1[i].Caption()));
    Text1[i].SetFocus();
    return true;
  }
  return false;
}

void SettingsWindow::Command1_Click() {
  // The check comes first so that a refusal leaves both file and window as they are. Saving comes
  // before Hide and Unload because it takes its values from the boxes.
  if (ValueRefused()) return;
  SaveBoxes();
  Hide();
  Unload();
}

void SettingsWindow::Command2_Click() { ShowRecord(kFactorySettingsRecord); }

bool SettingsWindow::AskedExit(int& key) {
  if (key != platform::kKeyEscape) return false;
  // Zeroing the key marks it as used. The function then returns true whatever the operator
  // answers, so the caller does no more with this key.
  key = 0;
  ConfirmExit();
  return true;
}

void SettingsWindow::Text1_KeyPress(int index, int& key) {
  if (boxes_.escapeInBoxesOnly && AskedExit(key)) return;
  if (key != platform::kKeyEnter) return;
  key = 0;
  // With walked = 9, Enter in box 3 moves to box 4, and Enter in box 8 or any later box moves to
  // "&ESCI".
  if (index + 1 < boxes_.walked) {
    Text1[index + 1].SetFocus();
  } else {
    Command1.SetFocus();
  }
}

void SettingsWindow::Form_KeyPress(int& key) {
  // Tests the flag the opposite way from Text1_KeyPress, so one Escape is not asked about twice.
  if (!boxes_.escapeInBoxesOnly) AskedExit(key);
}

}  // namespace zephon
