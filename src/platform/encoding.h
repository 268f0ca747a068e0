// Windows-1252, the program's text encoding, and UTF-8, the encoding of the screen and
// of SVG files. Converted only where text leaves or enters the program.
#pragma once

#include <string>
#include <string_view>

namespace zephon::platform {

std::string Utf8FromWindows1252(std::string_view text);

// A UTF-8 text as the program can hold it. A typographic sign that Windows-1252 lacks
// takes its plain form (the hyphens and the minus sign "-", the prime "'", the double
// prime "\""); any other character without a Windows-1252 form becomes "?", and so
// does a malformed sequence. The signs folded and the characters lost are named, each
// once, in the order they first stand (UTF-8, one blank between them).
struct Windows1252Text {
  std::string text;
  std::string folded;
  std::string lost;
};
Windows1252Text ConvertToWindows1252(std::string_view utf8);
std::string Windows1252FromUtf8(std::string_view text);

}  // namespace zephon::platform
