/*
 * Fills the place and subject lists from their archives in small steps, searches them and writes
 * them back. A fill opens its channel on construction; each Step reads one record or line, adds at
 * most one entry to the caller's vector and returns a percentage, until it returns nothing. The
 * channel is closed only when reading reaches the end, so a started fill must be run through.
 * Entries keep the raw text beside the shown one, which lets the rewrites store what was read.
 */
#include "archives/archive_lists.h"

#include <algorithm>

#include "archives/archive_files.h"
#include "archives/city_record.h"
#include "common/file_channels.h"
#include "common/text_case.h"
#include "common/file_rewrite.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {
namespace {

constexpr std::int64_t kSubjectLineWithEnd = kSubjectLineLength + 2;  // CR LF
constexpr std::size_t kShortestReloadedLine = 51;

// A total of zero gives 100 instead of a division by zero. The clamp serves totals that are
// estimates: 12 lines done out of an estimated 10 would be 120 and count as 100.
int Percent(std::int64_t done, std::int64_t total) {
  if (total <= 0) return 100;
  return static_cast<int>(std::clamp<std::int64_t>(100 * done / total, 0, 100));
}

}  // namespace

PlaceListFill::PlaceListFill(SystemState& state, std::vector<PlaceListEntry>& entries)
    : state_(state), entries_(entries) {
  if (!platform::FileExists(kPlaceArchiveName)) return;
  state_.files.Open(kPlaceArchiveChannel, kPlaceArchiveName, platform::OpenMode::Random, kCityRecordLength);
  count_ = state_.files.RecordCount(kPlaceArchiveChannel);
  // Step closes the channel on the last record, which an empty archive does not have, so it is
  // closed here.
  if (count_ == 0) state_.files.Close(kPlaceArchiveChannel);
}

std::optional<int> PlaceListFill::Step() {
  if (done_ >= count_) return std::nullopt;
  ++done_;
  const std::string record = state_.files.Get(kPlaceArchiveChannel, done_).value_or("");
  const auto decoded = DecodeCityRecord(record);
  // A record that is missing or cannot be decoded adds no row but is counted, so that Whole()
  // turns false.
  if (decoded)
    entries_.push_back({PlaceListLine(*decoded), record});
  else
    ++unread_;
  if (done_ == count_) state_.files.Close(kPlaceArchiveChannel);
  return Percent(done_, count_);
}

SubjectListFill::SubjectListFill(SystemState& state, std::vector<SubjectListEntry>& entries,
                                 std::size_t width)
    : state_(state), entries_(entries), width_(width) {
  if (!platform::FileExists(kSubjectArchiveName)) return;
  state_.files.Open(kSubjectArchiveChannel, kSubjectArchiveName, platform::OpenMode::Input);
  // Serves the percentage alone: lines may differ in length, so the end of the file, not this
  // figure, ends the fill.
  estimate_ = state_.files.Lof(kSubjectArchiveChannel) / kSubjectLineWithEnd;
  open_ = true;
}

std::optional<int> SubjectListFill::Step() {
  if (!open_) return std::nullopt;
  std::optional<std::string> line = state_.files.LineInput(kSubjectArchiveChannel);
  if (!line) {
    state_.files.Close(kSubjectArchiveChannel);
    open_ = false;
    return std::nullopt;
  }
  ++done_;
  // Every line read counts for the coordinates, listed or not.
  std::optional<ExactCoordinates> exact = stored_.NextLine(*line);
  const bool reloading = width_ < kPaddedSubjectLineLength;
  if (!reloading || line->size() >= kShortestReloadedLine)
    entries_.push_back({RightAligned(*line, width_), *line, exact});
  return Percent(done_, estimate_);
}

void RunToEnd(const ListFillStep& step) {
  while (step()) {
  }
}

void SearchList(const std::vector<std::string>& lines, const ListSearchTexts& texts,
                const std::function<void(int)>& select) {
  const std::string answer = platform::InputBox(texts.prompt, texts.title);
  bool found = false;
  if (!answer.empty()) {
    const std::string key = UpperCase1252(answer);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (UpperCase1252(lines[i]).find(key) == std::string::npos) continue;
      found = true;
      select(static_cast<int>(i));
      const auto reply =
          platform::MsgBox(std::string(texts.found_prefix) + lines[i], platform::MessageButtons::RetryCancel,
                           platform::MessageIcon::None, texts.found_title);
      // Retry goes on to the next matching row. Cancel stops, and as found is already true no
      // further message follows.
      if (reply == platform::MessageAnswer::Cancel) break;
    }
  }
  if (!found) platform::MsgBox("Condizione non trovata");
}

void RewritePlaceArchive(const std::vector<PlaceListEntry>& entries) {
  RewriteFileSafely(kPlaceArchiveName, [&](RewriteWriter& writer) {
    for (const PlaceListEntry& entry : entries) writer.Write(entry.record);
  });
}

void RewriteSubjectArchive(const std::vector<SubjectListEntry>& entries) {
  std::vector<ArchivedSubject> archive;
  for (const SubjectListEntry& entry : entries) {
    // Leading blanks are padding and do not count as a cut. An original of 108 characters shown as
    // 106 goes back whole; one that differs in padding alone goes back as shown.
    const bool cut = TrimLeadingBlanks(entry.original).size() > TrimLeadingBlanks(entry.line).size();
    archive.push_back({cut ? entry.original : entry.line, entry.exact});
  }
  RewriteStoredCoordinates(archive);
  RewriteFileSafely(kSubjectArchiveName, [&](RewriteWriter& writer) {
    for (const ArchivedSubject& subject : archive) writer.WriteLine(subject.line);
  });
}

}  // namespace zephon
