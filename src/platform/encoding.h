// Windows-1252, the program's text encoding, and UTF-8, the encoding of the screen and
// of SVG files. Converted only where text leaves or enters the program.
#pragma once

#include <string>
#include <string_view>

namespace zephon::platform {

std::string Utf8FromWindows1252(std::string_view text);
// A character without a Windows-1252 form becomes "?"; a malformed sequence too.
std::string Windows1252FromUtf8(std::string_view text);

}  // namespace zephon::platform
