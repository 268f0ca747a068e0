// Chiron's file "KKK.sys": a longitude or the message that leaves Chiron out, for days
// across the file and past both ends.
#include <cmath>
#include <cstdint>

#include "engine/chiron_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::WriteFile("KKK.sys", fuzz::Bytes(data, size));
  for (const double day : {2341969.0, 2341970.0, 2341970.0 + static_cast<double>(size) / 16, 2341970.0 + size / 8.0,
                           2451545.0, 2341900.0}) {
    const EngineResult<double> chiron = InterpolateChiron(day, 0.25);
    fuzz::Require(chiron ? std::fabs(*chiron) <= 360 : !chiron.error.empty(),
                  "Chirone non finito, o lasciato fuori senza messaggio");
  }
  return 0;
}
