// The subject archive "DATINASCITA", the coordinates kept beside it and the last subject
// "ultimo" over the same bytes: the list fill, the search, the recall and the rewrite of
// an unchanged list, which done twice writes the same bytes twice.
#include <cstdint>
#include <string>
#include <vector>

#include "archives/archive_lists.h"
#include "archives/subject_archive.h"
#include "archives/subject_coordinates.h"
#include "archives/subject_line.h"
#include "common/system_state.h"
#include "common/file_channels.h"
#include "fuzz_support.h"
#include "platform/files.h"

namespace {

std::vector<zephon::SubjectListEntry> Fill(zephon::SystemState& state) {
  std::vector<zephon::SubjectListEntry> entries;
  zephon::SubjectListFill fill(state, entries);
  zephon::RunToEnd([&fill] { return fill.Step(); });
  for (const zephon::SubjectListEntry& entry : entries)
    zephon::fuzz::Require(entry.line.size() == 108, "una riga dell'elenco che non ha 108 caratteri");
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::AnswerEveryDialog();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kSubjectArchiveName, bytes);
  fuzz::WriteFile(kSubjectCoordinatesName, bytes);
  fuzz::WriteFile(kLastSubjectName, bytes);
  SystemState state;
  if (const std::optional<SubjectBoxes> last = RecallLastSubject(state, '.')) {
    WriteLastSubject(state, *last);
    fuzz::Require(platform::ReadWholeFile(kLastSubjectName)->size() == kLastSubjectRecordLength,
                  "\"ultimo\" riscritto senza 108 caratteri");
  }
  SearchSubjectArchive(state, "A", '.');
  RewriteSubjectArchive(Fill(state));
  const std::optional<std::string> first = platform::ReadWholeFile(kSubjectArchiveName);
  const std::optional<std::string> first_coordinates = platform::ReadWholeFile(kSubjectCoordinatesName);
  RewriteSubjectArchive(Fill(state));
  fuzz::Require(platform::ReadWholeFile(kSubjectArchiveName) == first,
                "la riscrittura di un elenco invariato cambia l'archivio");
  fuzz::Require(platform::ReadWholeFile(kSubjectCoordinatesName) == first_coordinates,
                "la riscrittura di un elenco invariato cambia le coordinate esatte");
  return 0;
}
