// "PREFEREN.cop", as the couple report and its preferences window read it: whatever the
// file holds, the preferences are missing (the report then says the file is missing or
// damaged) or every orb and weight taken is finite and within a turn; looking for them
// leaves the file as it was.
#include <cmath>
#include <cstdint>

#include "common/couple_preference_record.h"
#include "common/file_channels.h"
#include "fuzz_support.h"
#include "platform/files.h"

namespace {

void RequireWithinATurn(const std::optional<zephon::CouplePreferenceRecord>& preferences) {
  if (!preferences) return;
  for (const double value : preferences->values)
    zephon::fuzz::Require(std::isfinite(value) && std::fabs(value) <= 360,
                          "un valore delle preferenze della coppia fuori da un giro");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kCouplePreferenceFileName, bytes);
  RequireWithinATurn(ReadCouplePreferenceRecord(kShippedCouplePreferenceRecord));
  RequireWithinATurn(ReadCouplePreferenceRecord(kOperatorCouplePreferenceRecord));
  RequireWithinATurn(LoadCouplePreferences());
  fuzz::Require(platform::ReadWholeFile(kCouplePreferenceFileName) == bytes, "la lettura ha cambiato \"PREFEREN.cop\"");
  return 0;
}
