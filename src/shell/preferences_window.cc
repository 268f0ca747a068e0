#include "shell/preferences_window.h"

#include <array>

#include "common/confirm_exit.h"
#include "common/preference_record.h"
#include "common/printer_choice.h"
#include "common/window_look.h"
#include "platform/printer.h"
#include "common/preference_fields.h"

namespace zephon {
namespace {

constexpr int kColourBox = kPreferenceValueCount;  // Text1(11)
constexpr int kPrinterLists = 2;

// The captions after the nine orbs'.
constexpr std::array<std::string_view, 5> kOtherCaptions = {
    "CORREZIONE SPOSTAMENTO CASE      ", "SPAZIATURA A SINISTRA IN STAMPA  ", "GRAFICI COLORE O BIANCO/NERO",
    "STAMPANTE UTILIZZATA PER I GRAFICI", "STAMPANTE UTILIZZATA PER IL TESTO"};

}  // namespace

Form7::Form7(SystemState& state) : platform::Form("Form7"), state_(state) {
  SetCaption("PREFERENZE");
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

void Form7::Form_Load() {
  for (int i = 0; i < Label1.Count(); ++i) {
    Label1[i].SetCaption(i < kOrbBoxes ? kOrbCaptions[static_cast<std::size_t>(i)]
                                       : kOtherCaptions[static_cast<std::size_t>(i - kOrbBoxes)]);
    Label1[i].SetAutoSize(true);
    Label1[i].SetTransparent(true);
  }
  MoveToFullScreen(*this);
  SetKeyPreview(true);
  TileBackground(Image2);
  PlaceProgramTitle(*this, Label5, 0, Label2, Height() / 10);
  PlaceControls();
  const std::vector<std::string> printers = platform::PrinterNames();
  for (int j = 0; j < kPrinterLists; ++j) {
    Combo1[j].Clear();
    for (const std::string& name : printers) Combo1[j].AddItem(name);
  }
  ShowRecord(kOperatorPreferenceRecord);
  SelectStoredPrinters();
}

void Form7::PlaceControls() {
  const double w = Width(), h = Height();
  for (int i = 0; i < Label1.Count(); ++i) {
    const bool left_column = i <= 8;
    const double top = h * (left_column ? i + 3 : i - 6) / 14;
    Label1[i].Move(w * (left_column ? 0.05 : 0.45), top);
    if (i < Text1.Count()) {
      Text1[i].Move(w * (left_column ? 0.3 : 0.8), top);
    } else {
      Combo1[i - Text1.Count()].Move(w * 0.72, top, w * 0.9 - w * 0.72);
    }
  }
  Command1.Move(w * 0.6, h * 0.55, w * 0.9 - w * 0.6);
  Command2.Move(w * 0.6, h * 0.75, w * 0.9 - w * 0.6);
}

// A record the file lacks shows the factory values, or the built-in ones.
void Form7::ShowRecord(int number) {
  const PreferenceBoxTexts texts = BoxTextsFromRecord(ReadPreferenceRecordOr(state_.files, number, {}));
  for (int i = 0; i < kPreferenceBoxes; ++i) Text1[i].SetText(texts[i]);
}

void Form7::SelectStoredPrinters() {
  for (int j = 0; j < kPrinterLists; ++j) {
    const std::optional<std::string> stored = ReadPrinterChoice(state_.files, j + 1);
    if (!stored) continue;
    if (const auto entry = PrinterListEntry(Combo1[j].Items(), *stored)) {
      Combo1[j].SetListIndex(static_cast<int>(*entry));
    }
  }
}

void Form7::Command1_Click() {
  PreferenceBoxTexts texts;
  for (int i = 0; i < kPreferenceBoxes; ++i) texts[i] = Text1[i].Text();
  const PreferenceRecord record = RecordFromBoxTexts(texts);
  WriteOperatorPreferences(state_.files, record);
  state_.preferences = PreferencesFromRecord(record, state_.preferences);
  // A list without a choice (no printer installed) keeps the stored name.
  for (int j = 0; j < kPrinterLists; ++j) {
    if (Combo1[j].ListIndex() >= 0) WritePrinterChoice(state_.files, j + 1, Combo1[j].Text());
  }
  Hide();
  Unload();
}

void Form7::Command2_Click() {
  ShowRecord(kFactoryPreferenceRecord);
  SelectStoredPrinters();
}

void Form7::Text1_KeyPress(int index, int& key) {
  if (key == platform::kKeyEscape) {
    key = 0;
    ConfirmExit();
    return;
  }
  if (key != platform::kKeyEnter) return;
  key = 0;
  if (index < kColourBox) {
    Text1[index + 1].SetFocus();
  } else {
    Command1.SetFocus();
  }
}

}  // namespace zephon
