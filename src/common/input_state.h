// What the input window shares with the acceptance of each chart and the preparation
// of the next one.
#pragma once

namespace zephon {

struct InputState {
  int housesRequired = 0;  // 1 while a solar or lunar return is entered: the time must be known
};

}  // namespace zephon
