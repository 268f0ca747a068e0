// The daily ephemeris "effe.dat": the days found and the first missing day, and each
// record decoded into longitudes within a turn.
#include <cmath>
#include <cstdint>

#include "common/ephemeris_day.h"
#include "common/file_channels.h"
#include "fuzz_support.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::WriteFile(kEphemerisFileName, fuzz::Bytes(data, size));
  platform::FileChannels files;
  EphemerisReader reader(files);
  const long first_day = 2415021;  // 1 January 1900
  const long records = static_cast<long>(size / kEphemerisRecordLength);
  for (const long day : {first_day - 1, first_day, first_day + records - 1, first_day + records}) {
    if (const std::optional<EphemerisDay> read = reader.Read(day))
      for (const double longitude : read->longitude_deg)
        fuzz::Require(std::isfinite(longitude) && longitude >= 0 && longitude <= 360, "una longitudine fuori da un giro");
  }
  reader.Close();
  FirstMissingEphemerisDay(first_day - 5, first_day + records + 5);
  return 0;
}
