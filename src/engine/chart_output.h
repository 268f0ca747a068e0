// Where one chart computation writes: the listing on the report channel ("LIST" or
// whatever the caller opened there), or into a text, printed only when the listing is
// on; and the chart exchange file "grafo" on its channel, written only when the program
// needs the chart's block.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace zephon {

class OutputChannel {
 public:
  OutputChannel(platform::FileChannels& files, int channel, bool enabled)
      : files_(&files), channel_(channel), enabled_(enabled) {}
  // Lines kept in `text`, CR LF ended as in a file: the research run keeps each subject's
  // listing and writes the file once, with the last of them.
  OutputChannel(std::string& text, bool enabled) : text_(&text), enabled_(enabled) {}
  bool enabled() const { return enabled_; }
  void Line(std::string_view text = {}) const {
    if (!enabled_) return;
    if (text_) {
      text_->append(text);
      text_->append("\r\n");
    } else {
      files_->PrintLine(channel_, text);
    }
  }
  void Lines(int count) const {
    for (int i = 0; i < count; ++i) Line();
  }

 private:
  platform::FileChannels* files_ = nullptr;
  int channel_ = 0;
  std::string* text_ = nullptr;
  bool enabled_;
};

struct ChartOutput {
  OutputChannel listing;
  OutputChannel exchange;
};

}  // namespace zephon
