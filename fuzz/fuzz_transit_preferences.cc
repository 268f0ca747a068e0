// "PREFETRA.INI", as the transit graph and its preferences window read it: whatever the
// file holds, every orb taken is finite and within a turn, the Moon's is "not used",
// and the file is left as it was.
#include <cmath>
#include <cstdint>

#include "common/file_channels.h"
#include "common/preferences.h"
#include "common/settings_record.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "transits/transit_preference_record.h"

namespace {

bool WithinATurn(double value) { return std::isfinite(value) && std::fabs(value) <= 360; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kTransitPreferenceFileName, bytes);
  platform::FileChannels files;
  for (const int record : {kFactorySettingsRecord, kOperatorSettingsRecord})
    for (const double value : ReadTransitPreferences(files, record).values)
      fuzz::Require(WithinATurn(value), "un valore delle preferenze dei transiti fuori da un giro");
  const TransitOrbs orbs = LoadTransitOrbs(files);
  for (std::size_t aspect = 1; aspect < orbs.transitAspectOrbs.size(); ++aspect)
    fuzz::Require(WithinATurn(orbs.transitAspectOrbs[aspect]), "un'orbita d'aspetto fuori da un giro");
  for (std::size_t body = 1; body < orbs.transitPlanetOrbs.size(); ++body)
    fuzz::Require(WithinATurn(orbs.transitPlanetOrbs[body]), "un'orbita di pianeta fuori da un giro");
  fuzz::Require(orbs.transitPlanetOrbs[static_cast<std::size_t>(EphemerisBody::Moon)] == kNotUsed,
                "la Luna transita");
  fuzz::Require(!files.IsOpen(kTransitPreferenceChannel), "il canale di \"PREFETRA.INI\" resta aperto");
  fuzz::Require(platform::ReadWholeFile(kTransitPreferenceFileName) == bytes, "la lettura ha cambiato \"PREFETRA.INI\"");
  return 0;
}
