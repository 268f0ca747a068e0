// form13, the condition-search preferences ("PREFERENZE DI CONDITIO"): the nine orbs of
// the search as record 2 of "prefetr2.ini" holds them; the record's other three values
// (house shift, print spacing, colour flag) ride along in hidden boxes. The search
// reads record 2 every time it runs.
#pragma once

#include "transits/orb_preferences_window.h"

namespace zephon {

class form13 : public OrbPreferencesWindow {
 public:
  explicit form13(SystemState& state);

 protected:
  void ShowRecord(int number) override;
  void SaveBoxes() override;
};

}  // namespace zephon
