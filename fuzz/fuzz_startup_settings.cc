// "kzephon.ini" at start-up: whatever the file holds, its first value is read without a
// fault and the channel closed again; a value comes back exactly when the file holds
// more than blanks and line ends, and it is never longer than the file.
#include <cstdint>
#include <string>

#include "common/file_channels.h"
#include "common/startup_settings.h"
#include "fuzz_support.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kStartupSettingsName, bytes);
  platform::FileChannels files;
  const std::optional<std::string> first_value = ReadStartupFirstValue(files);
  fuzz::Require(!files.IsOpen(kStartupSettingsChannel), "il canale di \"kzephon.ini\" resta aperto");
  const bool holds_an_item = bytes.find_first_not_of(" \t\r\n") != std::string::npos;
  fuzz::Require(first_value.has_value() == holds_an_item, "un primo valore letto dove non c'era, o perso");
  if (first_value) {
    fuzz::Require(first_value->size() <= bytes.size(), "un primo valore piu' lungo del file");
    StartupNoticeShown(*first_value);
  }
  return 0;
}
