#include "transits/conditio_preferences_window.h"

#include <array>
#include <string_view>

#include "common/confirm_exit.h"
#include "common/file_channels.h"
#include "common/preference_fields.h"
#include "common/window_look.h"
#include "transits/conditio_preferences.h"
#include "transits/preference_window_look.h"

namespace zephon {
namespace {

constexpr int kOrbBoxes = 9;

constexpr std::array<std::string_view, kPreferenceBoxes> kCaptions = {
    "CONGIUNZIONE      ",
    "SEMISESTILE       ",
    "SEMIQUADRATO      ",
    "SESTILE           ",
    "QUADRATO          ",
    "TRIGONO           ",
    "SESQUIQUADRATO    ",
    "QUINCONCE         ",
    "OPPOSIZIONE       ",
    "CORREZIONE SPOSTAMENTO CASE      ",
    "SPAZIATURA A SINISTRA IN STAMPA  ",
    "GRAFICO COLORI/BIANCO E NERO     "};

}  // namespace

form13::form13(SystemState& state) : platform::Form("form13"), state_(state) {
  SetCaption("PREFERENZE DI CONDITIO");
  Command1.SetCaption("&ESCI");
  Command2.SetCaption("&RECUPERO VALORI DI DEFAULT");
  SetUpPreferenceControls(Image2, Label1, Text1, kCaptions);
  for (int i = kOrbBoxes; i < kPreferenceBoxes; ++i) {
    Label1[i].SetVisible(false);
    Text1[i].SetVisible(false);
  }
  Command1.SetTabIndex(Text1.Count());
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
}

void form13::Form_Load() {
  MoveToFullScreen(*this);
  SetKeyPreview(true);
  TileBackground(Image2);
  PlacePreferenceTitles(*this, Label5, Label2, Label3, "Preferenze del Programma Conditio", Height() * 1.5 / 10);
  PlaceControls();
  ShowRecord(kOperatorPreferenceRecord);
}

void form13::PlaceControls() {
  const double w = Width(), h = Height();
  for (int i = 0; i < Text1.Count(); ++i) {
    const bool orb = i < kOrbBoxes;
    const double top = h * (orb ? i + 3 : i - 6) / 14;
    Label1[i].Move(w * (orb ? 0.05 : 0.5), top);
    Text1[i].Move(w * (orb ? 0.3 : 0.8), top, 1095, 375);
  }
  Command1.Move(w * 0.6, h * 0.55, w * 0.9 - w * 0.6, 1215);
  Command2.Move(w * 0.6, h * 0.75, w * 0.9 - w * 0.6, 1215);
}

void form13::ShowRecord(int number) {
  const PreferenceBoxTexts texts = BoxTextsFromRecord(ReadConditioPreferences(state_.files, number));
  for (int i = 0; i < kPreferenceBoxes; ++i) Text1[i].SetText(texts[static_cast<std::size_t>(i)]);
}

void form13::Command1_Click() {
  PreferenceBoxTexts texts;
  for (int i = 0; i < kPreferenceBoxes; ++i) texts[static_cast<std::size_t>(i)] = Text1[i].Text();
  WriteOperatorPreferences(state_.files, RecordFromBoxTexts(texts), kConditioPreferenceFileName,
                           kShippedConditioPreferences);
  Hide();
  Unload();
}

void form13::Command2_Click() { ShowRecord(kFactoryPreferenceRecord); }

void form13::Text1_KeyPress(int index, int& key) { MoveOnAtEnter(Text1, index, kOrbBoxes - 1, Command1, key); }

void form13::Form_KeyPress(int& key) {
  if (key != platform::kKeyEscape) return;
  key = 0;
  ConfirmExit();
}

}  // namespace zephon
