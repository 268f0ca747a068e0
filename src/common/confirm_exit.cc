/*
 * Asks the exit question in a message box, adding any loss warning after a blank line, and ends
 * the program only on OK.
 */
#include "common/confirm_exit.h"

#include <string>

#include "platform/dialogs.h"

namespace zephon {

void ConfirmExit() {
  std::string question = "Sei sicuro di volere uscire";
  if (const std::string lost = platform::WhatEndingWouldLose(); !lost.empty()) question += "\n\n" + lost;
  if (platform::MsgBox(question, platform::MessageButtons::OkCancel, platform::MessageIcon::None, "USCITA") ==
      platform::MessageAnswer::Ok)
    platform::EndProgram();
}

}  // namespace zephon
