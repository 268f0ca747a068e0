/*
 * Puts each message in its own box; an empty list shows nothing.
 */
#include "common/show_messages.h"

#include "platform/dialogs.h"

namespace zephon {

void ShowMessages(const std::vector<std::string>& messages) {
  for (const std::string& message : messages) platform::MsgBox(message);
}

}  // namespace zephon
