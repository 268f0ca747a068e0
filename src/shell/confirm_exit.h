// The question asked before the program ends from a window's ESCI or Esc.
#pragma once

namespace zephon {

// "Sei sicuro di volere uscire" with OK and Cancel: OK ends the program at once,
// Cancel returns with nothing changed.
void ConfirmExit();

}  // namespace zephon
