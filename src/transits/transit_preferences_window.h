// Form12, the transit preferences ("PREFERENZE TRANSITI"): the eighteen orbs of the
// transit graph, nine by aspect and, in the second column, nine by transiting body, as
// record 2 of "PREFETRA.INI" holds them. The graph reads record 2 for every page it
// draws.
#pragma once

#include "transits/orb_preferences_window.h"

namespace zephon {

class Form12 : public OrbPreferencesWindow {
 public:
  explicit Form12(SystemState& state);

 protected:
  void ShowRecord(int number) override;
  void SaveBoxes() override;
};

}  // namespace zephon
