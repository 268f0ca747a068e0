// Installs a dialog back end that answers OK to every message box and keeps the texts
// shown, for as long as the object lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace zephon::testing {

class RecordedMessages {
 public:
  RecordedMessages();
  ~RecordedMessages();
  const std::vector<std::string>& texts() const { return *texts_; }

 private:
  std::shared_ptr<std::vector<std::string>> texts_;
  std::unique_ptr<platform::DialogBackend> previous_;
};

}  // namespace zephon::testing
