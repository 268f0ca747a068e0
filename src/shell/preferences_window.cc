#include "shell/preferences_window.h"

#include <array>
#include <string_view>

#include "common/preference_fields.h"
#include "common/preference_record.h"
#include "common/printer_choice.h"
#include "common/settings_record.h"
#include "platform/printer.h"

namespace zephon {
namespace {

constexpr int kPrinterLists = 2;

// The captions after the nine orbs'.
constexpr std::array<std::string_view, 5> kOtherCaptions = {
    "CORREZIONE SPOSTAMENTO CASE      ", "SPAZIATURA A SINISTRA IN STAMPA  ", "GRAFICI COLORE O BIANCO/NERO",
    "STAMPANTE UTILIZZATA PER I GRAFICI", "STAMPANTE UTILIZZATA PER IL TESTO"};

}  // namespace

// The colour box holds "COL" or "B/N", no value: ESCI checks the values before it.
Form7::Form7(SystemState& state)
    : SettingsWindow(state, "Form7", "PREFERENZE",
                     {.captions = kPreferenceBoxes + kPrinterLists,
                      .boxes = kPreferenceBoxes,
                      .walked = kPreferenceBoxes,
                      .checked = kPreferenceValueCount,
                      .escapeInBoxesOnly = true}) {
  // The printer lists stand between ESCI and RECUPERO in the tab order.
  for (int j = 0; j < kPrinterLists; ++j) Combo1[j].SetTabIndex(Command2.TabIndex());
}

void Form7::Form_Load() {
  CaptionBoxes(kOtherCaptions);
  ShowFrame();
  PlaceControls();
  const std::vector<std::string> printers = platform::PrinterNames();
  for (int j = 0; j < kPrinterLists; ++j) {
    Combo1[j].Clear();
    for (const std::string& name : printers) Combo1[j].AddItem(name);
  }
  ShowRecord(kOperatorSettingsRecord);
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

// A record the file lacks shows the factory values, or the built-in ones; the printer
// lists show the stored printers again (there are no factory printers).
void Form7::ShowRecord(int number) {
  ShowTexts(BoxTextsFromRecord(ReadPreferenceRecordOr(state_.files, number, {})));
  SelectStoredPrinters();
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

void Form7::SaveBoxes() {
  PreferenceBoxTexts texts;
  ReadTexts(texts);
  const PreferenceRecord record = RecordFromBoxTexts(texts);
  WriteOperatorPreferences(state_.files, record);
  state_.preferences = PreferencesFromRecord(record, state_.preferences);
  // A list without a choice (no printer installed) keeps the stored name.
  for (int j = 0; j < kPrinterLists; ++j) {
    if (Combo1[j].ListIndex() >= 0) WritePrinterChoice(state_.files, j + 1, Combo1[j].Text());
  }
}

}  // namespace zephon
