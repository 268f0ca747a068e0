// The preferences window "PREFERENZE": the nine orbs, the house-shift correction, the
// left print spacing, colour or black-and-white charts, and the printers for charts
// and for text. ESCI saves record 2 of "PREFEREN.INI" and both records of
// "printer.ini" and puts the values in force at once; RECUPERO shows the factory
// values of record 1 without saving them. Escape asks to leave only from a box.
#pragma once

#include "common/settings_window.h"
#include "common/system_state.h"
#include "platform/controls.h"

namespace zephon {

class Form7 : public SettingsWindow {
 public:
  explicit Form7(SystemState& state);

  // Label1 holds the prompts of the twelve boxes, then of the two printer lists; Text1
  // the nine orbs, the house shift, the print spacing, then "COL" or "B/N".
  platform::ControlArray<platform::ComboBox> Combo1{*this, "Combo1", 2};  // the chart and text printers

 protected:
  void Form_Load() override;
  void ShowRecord(int number) override;
  void SaveBoxes() override;

 private:
  void SelectStoredPrinters();
  void PlaceControls();
};

}  // namespace zephon
