// A window of the program on the headless back end, over a fresh current folder: for
// the tests of windows that take only the shared state.
#pragma once

#include <memory>

#include "common/system_state.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon::testing {

template <class Window>
class HeadlessWindowTest : public TempFolderTest {
 protected:
  // A new window over `state`, loaded and shown; the one opened before goes.
  Window& Open() {
    window = std::make_unique<Window>(state);
    window->Load();
    window->Show();
    return *window;
  }

  platform::HeadlessSession session;
  SystemState state;
  std::unique_ptr<Window> window;
};

}  // namespace zephon::testing
