// The fixed-column import over arbitrary text.
#include <cstdint>
#include <sstream>
#include <string>

#include "import_contract.h"
#include "research/raw_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  SystemState state;
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  // Two windows of the shipped table: a day split at 2.00 and a summer time; a later year
  // refuses the import.
  const LegalTimeTable legal_time{
      "LEGALI.FRA", {{1945, 16, 9, 2.00, 16, 9, 23.59, -1}, {1978, 2, 4, 3.00, 1, 10, 2.59, -2}}, 1978, 2};
  const std::optional<std::string> refusal = ImportRawBirthFile(state, lines, "fuzz.raw", legal_time);
  fuzz::RequireImportContract(state, refusal, "fuzz.raw");
  return 0;
}
