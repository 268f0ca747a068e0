/*
 * Fetches the first item of the start-up file, giving no value on a FileError, and looks for a
 * digit in its tail.
 */
#include "common/startup_settings.h"

#include "common/file_channels.h"
#include "platform/files.h"

namespace zephon {

std::optional<std::string> ReadStartupFirstValue(platform::FileChannels& files) {
  files.Close(kStartupSettingsChannel);
  std::optional<std::string> first_value;
  try {
    files.Open(kStartupSettingsChannel, kStartupSettingsName, platform::OpenMode::Input);
    first_value = files.InputItem(kStartupSettingsChannel);
  } catch (const platform::FileError&) {
    // A missing or unreadable file holds no value.
  }
  // Placed after the catch so that the channel is closed on both paths.
  files.Close(kStartupSettingsChannel);
  return first_value;
}

bool StartupNoticeShown(std::string_view first_value) {
  // "0100" is judged by "100" and passes, "1000" by "000" and does not; the size test keeps the
  // subtraction from wrapping on shorter values.
  const std::string_view last_three = first_value.size() > 3 ? first_value.substr(first_value.size() - 3) : first_value;
  return last_three.find('1') != std::string_view::npos;
}

}  // namespace zephon
