/*
 * Runs the call and turns a std::exception escaping it into an error box, then returns normally to
 * Qt.
 */
#include "platform/qt/qt_guard.h"

#include <exception>
#include <string>

#include "platform/dialogs.h"

namespace zephon::platform::qt {

void GuardedCall(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    MsgBox(std::string("Errore: ") + error.what(), MessageButtons::Ok, MessageIcon::Critical);
  }
}

}  // namespace zephon::platform::qt
