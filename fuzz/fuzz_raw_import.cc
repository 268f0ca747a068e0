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
  const std::optional<std::string> refusal = ImportRawBirthFile(state, lines, "fuzz.raw");
  fuzz::RequireImportContract(state, refusal, "fuzz.raw");
  return 0;
}
