// The dBASE import over arbitrary bytes.
#include <cstdint>
#include <sstream>
#include <string>

#include "import_contract.h"
#include "research/dbf_import.h"

// The bytes are read from memory, so their count is passed beside the stream. A refusal alone does
// not fail the run: it goes with the state to the contract check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  SystemState state;
  std::istringstream bytes(std::string(reinterpret_cast<const char*>(data), size));
  const std::optional<std::string> refusal =
      ImportDbfBirthFile(state, bytes, static_cast<std::int64_t>(size), "fuzz.dbf");
  fuzz::RequireImportContract(state, refusal, "fuzz.dbf");
  return 0;
}
