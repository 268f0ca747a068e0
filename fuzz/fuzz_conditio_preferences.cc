// "prefetr2.ini", as the condition search and its preferences window read it: whatever
// the file holds, every value taken is finite and within a turn, and the file is left as
// it was.
#include <cmath>
#include <cstdint>

#include "common/file_channels.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "transits/conditio_preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kConditioPreferenceFileName, bytes);
  platform::FileChannels files;
  for (const int record : {kFactorySettingsRecord, kOperatorSettingsRecord})
    for (const double value : ReadConditioPreferences(files, record).values)
      fuzz::Require(std::isfinite(value) && std::fabs(value) <= 360, "un valore della ricerca condizioni fuori da un giro");
  fuzz::Require(!files.IsOpen(kPreferenceChannel), "il canale di \"prefetr2.ini\" resta aperto");
  fuzz::Require(platform::ReadWholeFile(kConditioPreferenceFileName) == bytes, "la lettura ha cambiato \"prefetr2.ini\"");
  return 0;
}
