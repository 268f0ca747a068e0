// The place archive "daticitt.crt": the list fill, the "R" search and the rewrite of an
// unchanged list. Every list line is 54 characters, the rewrite gives back the whole
// records as they were, and a search never fills a box with what a column cannot hold.
#include <cstdint>
#include <string>
#include <vector>

#include "archives/archive_lists.h"
#include "archives/city_record.h"
#include "archives/place_lookup.h"
#include "common/system_state.h"
#include "common/file_channels.h"
#include "fuzz_support.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::AnswerEveryDialog();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kPlaceArchiveName, bytes);
  SystemState state;
  std::vector<PlaceListEntry> entries;
  PlaceListFill fill(state, entries);
  RunToEnd([&fill] { return fill.Step(); });
  for (const PlaceListEntry& entry : entries)
    fuzz::Require(entry.line.size() == kCityRecordLength, "una riga dell'elenco che non ha 54 caratteri");
  if (const std::optional<PlaceBoxes> taken = LookUpPlace(state, "A", '.')) {
    for (const std::string* box : {&taken->zone, &taken->longitude, &taken->latitude})
      fuzz::Require(box->find_first_of("*ni") == std::string::npos, "una casella riempita da un record danneggiato");
  }
  RewritePlaceArchive(entries);
  const std::size_t whole = bytes.size() - bytes.size() % kCityRecordLength;
  fuzz::Require(platform::ReadWholeFile(kPlaceArchiveName) == bytes.substr(0, whole),
                "la riscrittura di un elenco invariato cambia i record");
  return 0;
}
