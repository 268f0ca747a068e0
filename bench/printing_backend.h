// The headless back end of the harnesses: every message box is printed on stderr as
// "messaggio: <text>" and answered OK (or with its first button when it has no OK).
#pragma once

#include <cstdio>

#include "platform/encoding.h"
#include "platform/headless.h"

namespace zephon::bench {

class PrintingBackend : public platform::HeadlessBackend {
 public:
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    using platform::MessageAnswer;
    using platform::MessageButtons;
    std::fprintf(stderr, "messaggio: %s\n", platform::Utf8FromWindows1252(request.text).c_str());
    switch (request.buttons) {
      case MessageButtons::YesNo:
      case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
      case MessageButtons::RetryCancel: return MessageAnswer::Retry;
      default: return MessageAnswer::Ok;
    }
  }
};

}  // namespace zephon::bench
