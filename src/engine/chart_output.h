// Where one chart computation writes: the listing on the report channel ("LIST" or
// whatever the caller opened there), printed only when the listing is on, and the
// chart exchange file "grafo" on its channel, written only when the program needs the
// chart's block.
#pragma once

#include <string_view>

#include "common/file_channels.h"
#include "platform/files.h"

namespace zephon {

class OutputChannel {
 public:
  OutputChannel(platform::FileChannels& files, int channel, bool enabled)
      : files_(files), channel_(channel), enabled_(enabled) {}
  bool enabled() const { return enabled_; }
  void Line(std::string_view text = {}) const {
    if (enabled_) files_.PrintLine(channel_, text);
  }
  void Lines(int count) const {
    for (int i = 0; i < count; ++i) Line();
  }

 private:
  platform::FileChannels& files_;
  int channel_;
  bool enabled_;
};

struct ChartOutput {
  OutputChannel listing;
  OutputChannel exchange;
};

}  // namespace zephon
