// Qt cannot carry an exception out of an event handler: every call from Qt into the
// window code goes through GuardedCall, which shows what went wrong instead.
#pragma once

#include <functional>

namespace zephon::platform::qt {

void GuardedCall(const std::function<void()>& call);

}  // namespace zephon::platform::qt
