// A record of the job file "fileci": the first byte picks the program, the rest is the
// record, computed with the element file and the century files that come with the
// program.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "job_contract.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::AnswerEveryDialog();
  static const bool copied = [] {
    for (const char* name : {"dati.sys", "KKK.sys", "1000.dat", "1100.dat", "1200.dat", "1300.dat", "1400.dat",
                             "1500.dat", "1600.dat", "1700.dat", "1800.dat"})
      fuzz::CopyShippedFile(name);
    return true;
  }();
  (void)copied;
  if (size == 0) return 0;
  SystemState state;
  const std::string record = fuzz::Bytes(data + 1, size - 1);
  fuzz::ComputeAndCheck(state, data[0], record);
  return 0;
}
