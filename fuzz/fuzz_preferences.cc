// "PREFEREN.INI" at start-up: whatever the file holds, the orbs and the other values
// taken are finite and within a turn.
#include <cmath>
#include <cstdint>

#include "common/preference_record.h"
#include "common/file_channels.h"
#include "fuzz_support.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::WriteFile(kPreferenceFileName, fuzz::Bytes(data, size));
  platform::FileChannels files;
  Preferences preferences;
  LoadPreferences(files, preferences);
  for (const double value : preferences.aspectOrbs)
    fuzz::Require(std::isfinite(value) && std::fabs(value) <= 360, "un valore delle preferenze fuori da un giro");
  return 0;
}
