// The import of an old subject archive "DATINASC": every imported line is 108
// characters and CR LF, one per line of the old file.
#include <cstdint>
#include <string>

#include "archives/old_archive_import.h"
#include "common/system_state.h"
#include "common/file_channels.h"
#include "fuzz_support.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::AnswerEveryDialog();
  fuzz::WriteFile("DATINASC", fuzz::Bytes(data, size));
  fuzz::WriteFile(kSubjectArchiveName, "");
  SystemState state;
  fuzz::Require(ImportOldSubjectArchive(state, "DATINASC").has_value(), "un'importazione rifiutata");
  const std::string archive = platform::ReadWholeFile(kSubjectArchiveName).value_or("?");
  fuzz::Require(archive.size() % (kPaddedSubjectLineLength + 2) == 0, "righe importate che non hanno 108 caratteri");
  for (std::size_t at = kPaddedSubjectLineLength; at < archive.size(); at += kPaddedSubjectLineLength + 2)
    fuzz::Require(archive.compare(at, 2, "\r\n") == 0, "una riga importata senza CR LF al suo posto");
  return 0;
}
