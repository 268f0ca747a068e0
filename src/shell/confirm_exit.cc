/*
 * Puts an OK or Cancel question and ends the program on OK; any other answer returns to the
 * caller.
 */
#include "shell/confirm_exit.h"

#include "platform/dialogs.h"

namespace zephon {

void ConfirmExit() {
  const auto answer = platform::MsgBox("Sei sicuro di volere uscire", platform::MessageButtons::OkCancel,
                                       platform::MessageIcon::None, "USCITA");
  if (answer == platform::MessageAnswer::Ok) platform::EndProgram();
}

}  // namespace zephon
