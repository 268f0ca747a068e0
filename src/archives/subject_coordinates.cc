/*
 * Keeps coordinates as typed in a companion file and pairs them again with the archive's rounded
 * lines. The pairing rests on a key, the aligned line, and on how many equal lines came before it:
 * RewriteStoredCoordinates writes the entries in that order, and StoredCoordinates loads them by
 * key and hands them out as the archive is read from its start. Values are given out only if they
 * round to the line's columns. The other functions move the three values between boxes, lines and
 * numbers.
 */
#include "archives/subject_coordinates.h"

#include <array>

#include "archives/archive_files.h"
#include "common/file_rewrite.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {
namespace {

// Up to eight decimals, as the boxes show a recalled value.
std::string EntryNumber(double value) { return FormatNumber(value, "0.00######"); }

// A number of an entry: a sign, digits and a point, nothing else.
std::optional<double> EntryValue(std::string_view token) {
  // The character test turns away forms such as "1E5" or "0,36"; a misplaced sign, as in "1-2",
  // passes it and is left to ReadFiniteNumber.
  if (token.empty() || token.find_first_not_of("-.0123456789") != std::string_view::npos) return std::nullopt;
  return ReadFiniteNumber(token);
}

// Runs of blanks count as one separator, and blank text gives no tokens. The tokens are views into
// `text`, which must outlive them.
std::vector<std::string_view> BlankSeparated(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t position = 0;
  while ((position = text.find_first_not_of(' ', position)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find(' ', position), text.size());
    tokens.push_back(text.substr(position, end - position));
    position = end;
  }
  return tokens;
}

// The values after an entry's key; nothing for a bare or damaged entry.
std::optional<ExactCoordinates> EntryValues(std::string_view after_key) {
  const std::vector<std::string_view> tokens = BlankSeparated(after_key);
  // All or nothing: a bare entry has no tokens, and a missing, extra or unreadable number discards
  // the other values too.
  if (tokens.size() != 3) return std::nullopt;
  std::array<double, 3> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<double> value = EntryValue(tokens[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return ExactCoordinates{values[0], values[1], values[2]};
}

std::string EntryText(const std::string& key, const std::optional<ExactCoordinates>& exact) {
  if (!exact) return key;
  return key + " " + EntryNumber(exact->zone_hm) + " " + EntryNumber(exact->longitude_hm) + " " +
         EntryNumber(exact->latitude_dm);
}

}  // namespace

ExactCoordinates CoordinatesOfBoxes(const SubjectBoxes& boxes) {
  const auto value = [](std::string_view text) { return ReadNumber(ReplaceCommaWithDot(text)); };
  return {value(boxes.zone), value(boxes.longitude), value(boxes.latitude)};
}

void PutCoordinates(SubjectBoxes& boxes, const ExactCoordinates& exact, char decimal_separator) {
  boxes.zone = FullBoxNumberText(exact.zone_hm, decimal_separator);
  boxes.longitude = FullBoxNumberText(exact.longitude_hm, decimal_separator);
  boxes.latitude = FullBoxNumberText(exact.latitude_dm, decimal_separator);
}

ExactCoordinates CoordinatesOfLine(std::string_view aligned_line) {
  const auto value = [&](SubjectField field) { return ReadNumber(FieldText(aligned_line, field)); };
  return {value(subject_line::kZone), value(subject_line::kLongitude), value(subject_line::kLatitude)};
}

bool LineHoldsRounded(std::string_view aligned_line, const ExactCoordinates& exact) {
  namespace f = subject_line;
  // Compares texts, not numbers, using the CoordinateColumnText that FormatSubjectLine writes
  // with, so a line matches the values it was made from. With -.36 in the column, -0.3644 matches
  // and -0.3661, which rounds to -.37, does not.
  return CoordinateColumnText(exact.zone_hm) == FieldText(aligned_line, f::kZone) &&
         CoordinateColumnText(exact.longitude_hm) == FieldText(aligned_line, f::kLongitude) &&
         CoordinateColumnText(exact.latitude_dm) == FieldText(aligned_line, f::kLatitude);
}

StoredCoordinates::StoredCoordinates() {
  const std::optional<std::string> bytes = platform::ReadWholeFile(kSubjectCoordinatesName);
  if (!bytes) return;
  for (const std::string_view entry : SplitTextLines(*bytes)) {
    if (entry.size() < kSubjectLineLength) continue;  // no key: not an entry
    const std::string key(entry.substr(0, kSubjectLineLength));
    // A damaged entry is kept as an empty place. If the second of three equal keys is damaged, the
    // third line must still find the third entry, not move up to the second.
    entries_[key].push_back(EntryValues(entry.substr(kSubjectLineLength)));
  }
}

std::optional<ExactCoordinates> StoredCoordinates::NextLine(std::string_view line) {
  const std::string key = AlignSubjectLine(line);
  // Counted before any return, so a line without values still uses up its place: with a bare entry
  // and then a full one for the same key, the first call gives nothing and the second gives the
  // values.
  const std::size_t occurrence = seen_[key]++;
  const auto found = entries_.find(key);
  if (found == entries_.end() || occurrence >= found->second.size()) return std::nullopt;
  const std::optional<ExactCoordinates>& exact = found->second[occurrence];
  // An entry out of step with the archive never gives a line values it does not hold.
  if (!exact || !LineHoldsRounded(key, *exact)) return std::nullopt;
  return exact;
}

void RewriteStoredCoordinates(const std::vector<ArchivedSubject>& archive) {
  // Entries needed per key: up to its last line with values.
  std::map<std::string, std::size_t> needed, seen;
  // Runs parallel to `archive`, so both passes use the same key for a line.
  std::vector<std::string> keys;
  keys.reserve(archive.size());
  for (const ArchivedSubject& subject : archive) {
    keys.push_back(AlignSubjectLine(subject.line));
    const std::size_t occurrence = seen[keys.back()]++;
    // Later lines overwrite the count. If the second of four equal lines alone has values, the
    // count is 2: a bare entry and a full one are written, and nothing for the last two.
    if (subject.exact) needed[keys.back()] = occurrence + 1;
  }
  if (needed.empty()) {
    // Entries left from before could otherwise be paired with equal lines of the archive.
    platform::DeleteFile(kSubjectCoordinatesName);
    return;
  }
  // The second pass counts the equal lines again from zero, to stop at each key's limit.
  seen.clear();
  RewriteFileSafely(kSubjectCoordinatesName, [&](RewriteWriter& writer) {
    for (std::size_t i = 0; i < archive.size(); ++i) {
      const auto wanted = needed.find(keys[i]);
      if (wanted != needed.end() && seen[keys[i]]++ < wanted->second)
        writer.WriteLine(EntryText(keys[i], archive[i].exact));
    }
  });
}

}  // namespace zephon
