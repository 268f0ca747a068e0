#include "shell/couple_preferences_window.h"

#include <array>

#include "common/confirm_exit.h"
#include "common/couple_preference_record.h"
#include "common/preference_fields.h"
#include "common/window_look.h"

namespace zephon {
namespace {

constexpr int kOrbRows = kCoupleOrbCount;  // rows 0-8 the orbs, 9-15 the weights

static_assert(kOrbBoxes == kCoupleOrbCount);

// The weights' captions, blank-filled to 33 characters; the orbs' are those of every
// preference window.
constexpr std::array<std::string_view, kCouplePreferenceValueCount - kCoupleOrbCount> kWeightCaptions = {
    "QUADR. O OPPOSIZ. TRA SOLE E SOLE",
    "QUADR. O OPPOS. STRETTA SOLE-SOLE",
    "CONGIUNZIONE TRA SOLE E LUNA     ",
    "CONGIUNZIONE STRETTA SOLE-LUNA   ",
    "ASPETTI TRA SOLE, LUNA E ASC     ",
    "SEGNI DI DESTINO                 ",
    "ASPETTI TRA VENERE E MARTE       "};

}  // namespace

form14::form14(SystemState& state) : platform::Form("form14"), state_(state) {
  SetCaption("PREFERENZE DEL PROGRAMMA COPPIA");
  Image2.SetVisible(false);
  Image2.SetPicture(MakeBackgroundTile());
  Command1.SetCaption("&ESCI");
  Command2.SetCaption("&RECUPERO VALORI DI DEFAULT");
  for (int i = 0; i < Text1.Count(); ++i) Text1[i].SetTabIndex(i);
  Command1.SetTabIndex(Text1.Count());
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
}

void form14::Form_Load() {
  for (int i = 0; i < Label1.Count(); ++i) {
    const auto row = static_cast<std::size_t>(i);
    Label1[i].SetCaption(i < kOrbRows ? kOrbCaptions[row] : kWeightCaptions[row - kOrbRows]);
    Label1[i].SetAutoSize(true);
    Label1[i].SetTransparent(true);
  }
  MoveToFullScreen(*this);
  SetKeyPreview(true);
  TileBackground(Image2);
  PlaceProgramTitle(*this, Label5, 0, Label2, Height() / 10);
  PlaceControls();
  // What the next couple report would use; the built-in values when the file has none.
  ShowValues(LoadCouplePreferences().value_or(CouplePreferenceRecord{}));
}

void form14::PlaceControls() {
  const double w = Width(), h = Height();
  for (int i = 0; i < Label1.Count(); ++i) {
    const bool orb = i < kOrbRows;
    const double top = h * (orb ? i + 3 : i - 6) / 14;
    Label1[i].Move(w * (orb ? 0.05 : 0.5), top);
    Text1[i].Move(w * (orb ? 0.3 : 0.8), top);
  }
  Command1.Move(w * 0.45, h * 0.7, w * 0.2);
  Command2.Move(w * 0.7, h * 0.7, w * 0.2);
}

void form14::ShowValues(const CouplePreferenceRecord& record) {
  for (int i = 0; i < Text1.Count(); ++i) Text1[i].SetText(PreferenceValueText(record.values[static_cast<std::size_t>(i)]));
}

void form14::Command1_Click() {
  CouplePreferenceRecord record;
  for (int i = 0; i < Text1.Count(); ++i) record.values[static_cast<std::size_t>(i)] = ReadPreferenceValue(Text1[i].Text());
  // A file without its shipped record gets the built-in one, so that RECUPERO finds it.
  if (!ReadCouplePreferenceRecord(kShippedCouplePreferenceRecord))
    WriteCouplePreferenceRecord(state_.files, kShippedCouplePreferenceRecord, CouplePreferenceRecord{});
  WriteCouplePreferenceRecord(state_.files, kOperatorCouplePreferenceRecord, record);
  Hide();
  Unload();
}

void form14::Command2_Click() {
  ShowValues(ReadCouplePreferenceRecord(kShippedCouplePreferenceRecord).value_or(CouplePreferenceRecord{}));
}

void form14::Text1_KeyPress(int index, int& key) {
  if (key != platform::kKeyEnter) return;
  key = 0;
  if (index + 1 < Text1.Count()) {
    Text1[index + 1].SetFocus();
  } else {
    Command1.SetFocus();
  }
}

void form14::Form_KeyPress(int& key) {
  if (key != platform::kKeyEscape) return;
  key = 0;
  ConfirmExit();
}

}  // namespace zephon
