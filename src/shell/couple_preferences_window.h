// The couple preferences window "PREFERENZE DEL PROGRAMMA COPPIA": the nine orbs and
// the seven score weights of the couple report. ESCI saves record 2 of "PREFEREN.cop"
// (the next couple report reads it) without checking the boxes; RECUPERO shows the
// shipped values of record 1 without saving them.
#pragma once

#include "common/settings_window.h"
#include "common/system_state.h"

namespace zephon {

// Text1(i) holds value i + 1 of the record: the nine orbs, then the seven weights.
class form14 : public SettingsWindow {
 public:
  explicit form14(SystemState& state);

 protected:
  void Form_Load() override;
  void ShowRecord(int number) override;
  void SaveBoxes() override;

 private:
  void PlaceControls();
};

}  // namespace zephon
