// "kzephon.ini", the start-up settings: a text file read item by item as the
// sequential-input reader reads (an item ends at a comma or a line end, blanks around
// it trimmed; a quoted item may hold commas and line ends). Only the first item is
// used: when its last three characters hold the digit 1, the start-up window shows its
// notice of where updated programs are found.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

// The first item of "kzephon.ini", read on its channel, which is closed again; nothing
// when the file is missing or unreadable or holds nothing but blanks and line ends.
std::optional<std::string> ReadStartupFirstValue(platform::FileChannels& files);

// Whether the first value keeps the notice: its last three characters hold a "1".
bool StartupNoticeShown(std::string_view first_value);

}  // namespace zephon
