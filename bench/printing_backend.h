// The headless back end of the plotter harnesses: every message box is printed on stderr
// as "messaggio: <text>" and answered with its first button (OK, Yes or Retry).
#pragma once

#include <cstdio>

#include "platform/encoding.h"
#include "platform/headless.h"

namespace zephon::bench {

class PrintingBackend : public platform::HeadlessBackend {
 public:
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    std::fprintf(stderr, "messaggio: %s\n", platform::Utf8FromWindows1252(request.text).c_str());
    return platform::FirstButtonAnswer(request.buttons);
  }
};

}  // namespace zephon::bench
