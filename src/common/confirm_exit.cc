#include "common/confirm_exit.h"

#include "platform/dialogs.h"

namespace zephon {

void ConfirmExit() {
  using platform::MessageAnswer;
  const MessageAnswer answer =
      platform::MsgBox(kConfirmExitQuestion, platform::MessageButtons::OkCancel,
                       platform::MessageIcon::None, kConfirmExitTitle);
  if (answer == MessageAnswer::Ok) platform::EndProgram();
}

}  // namespace zephon
