#include "transits/transit_preferences_window.h"

#include <array>
#include <string_view>

#include "common/confirm_exit.h"
#include "common/preference_fields.h"
#include "common/window_look.h"
#include "transits/preference_window_look.h"
#include "transits/transit_preference_record.h"

namespace zephon {
namespace {

constexpr int kAspectBoxes = 9;

constexpr std::array<std::string_view, kTransitPreferenceValues> kCaptions = {
    "CONGIUNZIONE      ",      "SEMISESTILE       ",      "SEMIQUADRATO      ",
    "SESTILE           ",      "QUADRATO          ",      "TRIGONO           ",
    "SESQUIQUADRATO    ",      "QUINCONCE         ",      "OPPOSIZIONE       ",
    "SOLE                   ", "MERCURIO               ", "VENERE                 ",
    "MARTE                  ", "GIOVE                  ", "SATURNO                ",
    "URANO                  ", "NETTUNO                ", "PLUTONE                "};

}  // namespace

Form12::Form12(SystemState& state) : platform::Form("Form12"), state_(state) {
  SetCaption("PREFERENZE TRANSITI");
  Command1.SetCaption("&ESCI");
  Command2.SetCaption("&RECUPERO VALORI DI DEFAULT");
  SetUpPreferenceControls(Image2, Label1, Text1, kCaptions);
  Command1.SetTabIndex(Text1.Count());
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
}

void Form12::Form_Load() {
  MoveToFullScreen(*this);
  SetKeyPreview(true);
  TileBackground(Image2);
  PlacePreferenceTitles(*this, Label5, Label2, Label3, "Preferenze del Programma Transiti", Height() * 7.5 / 10);
  PlaceControls();
  ShowRecord(kOperatorTransitRecord);
}

void Form12::PlaceControls() {
  const double w = Width(), h = Height();
  for (int i = 0; i < Text1.Count(); ++i) {
    const bool aspect = i < kAspectBoxes;
    const double top = (aspect ? i + 3 : i - 6) * h / 16;
    Label1[i].Move(w * (aspect ? 0.05 : 0.5), top);
    Text1[i].Move(w * (aspect ? 0.3 : 0.8), top, 1095, 375);
  }
  Command1.Move(w * 0.6, h * 0.8, w * 0.9 - w * 0.6, 1215);
  Command2.Move(w * 0.1, h * 0.8, w * 0.4 - w * 0.1, 1215);
}

void Form12::ShowRecord(int number) {
  const TransitPreferenceRecord record = ReadTransitPreferences(state_.files, number);
  for (int i = 0; i < Text1.Count(); ++i) Text1[i].SetText(PreferenceValueText(record.values[static_cast<std::size_t>(i)]));
}

void Form12::Command1_Click() {
  TransitPreferenceRecord record;
  for (int i = 0; i < Text1.Count(); ++i) record.values[static_cast<std::size_t>(i)] = ReadPreferenceValue(Text1[i].Text());
  WriteOperatorTransitPreferences(state_.files, record);
  Hide();
  Unload();
}

void Form12::Command2_Click() { ShowRecord(kFactoryTransitRecord); }

void Form12::Text1_KeyPress(int index, int& key) { MoveOnAtEnter(Text1, index, Text1.Count() - 1, Command1, key); }

void Form12::Form_KeyPress(int& key) {
  if (key != platform::kKeyEscape) return;
  key = 0;
  ConfirmExit();
}

}  // namespace zephon
