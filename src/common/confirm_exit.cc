#include "common/confirm_exit.h"

#include "platform/dialogs.h"

namespace zephon {

void ConfirmExit() {
  if (platform::MsgBox("Sei sicuro di volere uscire", platform::MessageButtons::OkCancel,
                       platform::MessageIcon::None, "USCITA") == platform::MessageAnswer::Ok)
    platform::EndProgram();
}

}  // namespace zephon
