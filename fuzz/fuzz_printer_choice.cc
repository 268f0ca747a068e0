// "printer.ini": the stored printer names of both records are read without a fault.
#include <cstdint>

#include "common/file_channels.h"
#include "common/printer_choice.h"
#include "fuzz_support.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::AnswerEveryDialog();
  fuzz::WriteFile(kPrinterChoiceFileName, fuzz::Bytes(data, size));
  platform::FileChannels files;
  for (const int record : {1, 2}) {
    ReadPrinterChoice(files, record);
    SelectStoredPrinter(files, record);
  }
  return 0;
}
