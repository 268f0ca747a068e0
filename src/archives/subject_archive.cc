/*
 * Searches the subject archive for a typed name, recalls and rewrites the last subject, appends
 * new subjects and asks the questions that go with them. In a search, each archive line gives its
 * texts and rounded coordinates, while StoredCoordinates, fed the same lines in the same order,
 * gives the values as typed; where it has none, the birthplace's archived values may be offered
 * instead. Storing runs the other way: the line is appended first, then the exact values of the
 * whole archive are rewritten beside it. Between calls the functions share only the files and the
 * channels in SystemState.
 */
#include "archives/subject_archive.h"

#include <algorithm>

#include "archives/archive_files.h"
#include "archives/place_archive.h"
#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// The values are those the recall gives: the stored ones when they are known.
std::string FoundSubjectMessage(const std::string& aligned, const ExactCoordinates& coordinates,
                                char decimal_separator) {
  namespace f = subject_line;
  // At least two decimals and at most eight, so a stored -0.3644 is shown whole and not as the
  // line's -0.36.
  const auto number = [&](double value) { return FormatNumber(value, "###0.00######", decimal_separator); };
  return "Soggetto trovato: " + UpperCase1252(FieldText(aligned, f::kName)) + "\r\n" + " NATO/A A " +
         std::string(FieldText(aligned, f::kPlace)) + " IL " + std::string(FieldText(aligned, f::kDate)) +
         "\r\n FUSO ORARIO : " + number(coordinates.zone_hm) + "  LONGITUDINE : " +
         number(coordinates.longitude_hm) + "  LATITUDINE : " + number(coordinates.latitude_dm);
}

double BoxValue(std::string_view text) { return ReadNumber(ReplaceCommaWithDot(text)); }

// Birth date before 22 September 1866 / up to 31 October 1893.
bool BornBeforeRomeTime(int day, int month, int year) {
  // The day counts only within September 1866: 21/9/1866 gives true, 22/9/1866 false, and any day
  // of August 1866 true.
  return year < 1866 || (year == 1866 && (month < 9 || (month == 9 && day < 22)));
}
bool BornBeforeCentralEuropeanTime(int month, int year) {
  // The limit falls between two months, so no day is needed: 10/1893 gives true, 11/1893 false.
  // Dates before 1866 are true here too, so the caller must ask BornBeforeRomeTime first.
  return year < 1893 || (year == 1893 && month < 11);
}

// Compares the doubles exactly: -0.36 and -0.3644 differ, although a line holds both as the same
// text.
bool SameValues(const ExactCoordinates& a, const ExactCoordinates& b) {
  return a.zone_hm == b.zone_hm && a.longitude_hm == b.longitude_hm && a.latitude_dm == b.latitude_dm;
}

// A line stored without its exact values: the places of the birthplace's name whose
// values the line holds rounded, and that hold more than the line, are offered one by
// one; the first the operator takes replaces the line's values.
void OfferArchivedBirthPlace(SystemState& state, const std::string& aligned, SubjectBoxes& subject,
                             char decimal_separator) {
  const std::string key = ArchiveSearchKey(subject.place);
  if (key.empty()) return;
  const ExactCoordinates stored = CoordinatesOfLine(aligned);
  std::vector<ExactCoordinates> offered;
  for (const CityRecord& place : FindPlaces(state, key).places) {
    const ExactCoordinates values{place.zone_hm, place.longitude_hm, place.latitude_dm};
    // The whole key must be equal here, whatever FindPlaces matched on. A place with the line's
    // own values is passed over, since a Yes would change nothing. For a line with longitude -.36,
    // a place with -.3644 qualifies and one with -.37 does not.
    if (ArchiveSearchKey(place.name) != key || !HasUsableCoordinates(place) || SameValues(values, stored) ||
        !LineHoldsRounded(aligned, values))
      continue;
    if (std::ranges::any_of(offered, [&](const ExactCoordinates& seen) { return SameValues(seen, values); }))
      continue;
    // Noted before the question is asked, so a No also covers any later place with the same three
    // values.
    offered.push_back(values);
    const MessageAnswer answer =
        platform::MsgBox(OfferedPlaceQuestion(aligned, TrimTrailingBlanks(place.name), values, decimal_separator),
                         MessageButtons::YesNo, MessageIcon::Question, "Ricerca soggetto", 2);
    if (answer != MessageAnswer::Yes) continue;
    PutCoordinates(subject, values, decimal_separator);
    return;
  }
}

// The archive's lines with the values each was stored with, read before a store; nothing
// when the archive is there but cannot be read.
std::optional<std::vector<ArchivedSubject>> ArchiveWithStoredCoordinates() {
  const std::optional<std::string> bytes = platform::ReadWholeFile(kSubjectArchiveName);
  if (!bytes) {
    // A missing archive gives an empty list, so a first subject can be stored. One that exists but
    // gave no bytes must not pass for empty, or the caller would rewrite the exact values without
    // its lines.
    if (platform::FileExists(kSubjectArchiveName)) return std::nullopt;
    return std::vector<ArchivedSubject>{};
  }
  StoredCoordinates stored;
  std::vector<ArchivedSubject> archive;
  // Each line goes through NextLine in file order, because its count of equal lines decides which
  // entry a line gets.
  for (const std::string_view line : SplitTextLines(*bytes))
    archive.push_back({std::string(line), stored.NextLine(line)});
  return archive;
}

bool AskCorrection(std::string_view text) {
  return platform::MsgBox(text, MessageButtons::YesNo, MessageIcon::Critical, "CORREZIONE DATA", 2) ==
         MessageAnswer::Yes;
}

}  // namespace

std::string OfferedPlaceQuestion(std::string_view aligned_line, std::string_view place_name,
                                 const ExactCoordinates& place, char decimal_separator) {
  const auto values = [&](const ExactCoordinates& c) {
    const auto number = [&](double value) { return FormatNumber(value, "###0.00######", decimal_separator); };
    return number(c.zone_hm) + ", " + number(c.longitude_hm) + ", " + number(c.latitude_dm);
  };
  // The accented letters are Windows-1252 bytes. A hex escape swallows any hex digit that follows
  // it, so each one here is followed by a blank or a bracket; keep that, or split the literal,
  // when changing the words.
  return "Questo soggetto \xE8 stato registrato con fuso orario, longitudine e latitudine a due soli decimali: " +
         values(CoordinatesOfLine(aligned_line)) + ".\r\nL'archivio delle localit\xE0 ha " + std::string(place_name) +
         " con " + values(place) + ", che a due decimali sono gli stessi.\r\nUsare le coordinate della localit\xE0 "
         "(S\xEC) o quelle del soggetto (No)?";
}

SubjectSearchResult SearchSubjectArchive(SystemState& state, std::string_view typed_name,
                                         char decimal_separator) {
  // Only trailing blanks go. A key typed with a blank in front keeps it, and then matches only
  // where a blank stands inside the name.
  const std::string key = UpperCase1252(TrimTrailingBlanks(typed_name));
  if (key.empty()) return {SubjectSearchOutcome::Accepted, SubjectBoxesFromLine("", decimal_separator)};

  // Starts as NotFound, which is what remains when the archive is missing, no name matches or
  // every offer is answered No.
  SubjectSearchResult result;
  if (!platform::FileExists(kSubjectArchiveName)) return result;
  StoredCoordinates stored;
  std::string accepted_line;
  std::optional<ExactCoordinates> accepted_values;
  auto& files = state.files;
  files.Open(kSubjectArchiveChannel, kSubjectArchiveName, platform::OpenMode::Input);
  while (auto line = files.LineInput(kSubjectArchiveChannel)) {
    // Asked before the name test, so that NextLine sees every line up to the one taken, as its
    // counting requires.
    const std::optional<ExactCoordinates> exact = stored.NextLine(*line);
    const std::string aligned = AlignSubjectLine(*line);
    // Cut from the front of the line rather than from the aligned one: aligning a line shorter
    // than 106 characters shifts it right, which would push the end of a long name out of its 32
    // columns.
    const std::string name_part = TrimLeadingBlanks(*line).substr(0, subject_line::kName.width);
    if (UpperCase1252(name_part).find(key) == std::string::npos) continue;
    const MessageAnswer answer = platform::MsgBox(
        FoundSubjectMessage(aligned, exact.value_or(CoordinatesOfLine(aligned)), decimal_separator),
        MessageButtons::YesNoCancel, MessageIcon::None, "Ricerca soggetto");
    if (answer == MessageAnswer::Yes) {
      result = {SubjectSearchOutcome::Accepted, SubjectBoxesFromLine(aligned, decimal_separator)};
      accepted_line = aligned;
      accepted_values = exact;
    }
    if (answer == MessageAnswer::Cancel) result.outcome = SubjectSearchOutcome::Cancelled;
    // No reads on; Yes and Cancel leave the loop, so the channel is closed below whichever way the
    // search ends.
    if (answer != MessageAnswer::No) break;
  }
  files.Close(kSubjectArchiveChannel);
  if (result.outcome != SubjectSearchOutcome::Accepted) return result;
  // Only an accepted line gets here, with the archive channel already closed. Stored values
  // replace the rounded ones at once; the place archive is consulted only when there are none.
  if (accepted_values)
    PutCoordinates(result.boxes, *accepted_values, decimal_separator);
  else
    OfferArchivedBirthPlace(state, accepted_line, result.boxes, decimal_separator);
  return result;
}

std::optional<SubjectBoxes> RecallLastSubject(SystemState& state, char decimal_separator) {
  auto& files = state.files;
  // The record length must stay that of FormatLastSubjectRecord. The channel is closed before the
  // record is tested, so it is free again when there is none.
  files.Open(kLastSubjectChannel, kLastSubjectName, platform::OpenMode::Random, kLastSubjectRecordLength);
  const std::optional<std::string> record = files.Get(kLastSubjectChannel, 1);
  files.Close(kLastSubjectChannel);
  if (!record) return std::nullopt;
  return SubjectBoxesFromLastSubject(*record, decimal_separator);
}

std::optional<std::string> OfferHistoricalZoneCorrection(const SubjectBoxes& boxes) {
  // A box from which FixToInt gives no number counts as 0, so such a year falls before 1866 and
  // leads to the first question.
  const auto day = FixToInt(BoxValue(boxes.day)).value_or(0);
  const auto month = FixToInt(BoxValue(boxes.month)).value_or(0);
  const auto year = FixToInt(BoxValue(boxes.year)).value_or(0);
  const double zone = BoxValue(boxes.zone);
  if (BornBeforeRomeTime(day, month, year)) {
    // Compared as numbers, so "-0,36" and "-.36" agree and raise no question. A Yes hands back the
    // longitude's text as it stands in its box.
    if (zone != BoxValue(boxes.longitude) &&
        AskCorrection("Per la data immessa, se il soggetto per il quale si sta calcolando il tema \xE8 "
                      "nato in Italia il valore del Fuso Orario deve coincidere con quello della "
                      "Longitudine, Vuoi che faccia questa correzione ?"))
      return boxes.longitude;
  } else if (BornBeforeCentralEuropeanTime(month, year)) {
    // The value is hours.minutes, so -0.5 is 50 minutes east. It has an exact binary form, which
    // lets a plain comparison accept "-.5" and "-0,50" alike.
    if (zone != -0.5 &&
        AskCorrection("Per la data immessa, se il soggetto per il quale si sta calcolando il tema \xE8 "
                      "nato in Italia il valore del Fuso Orario deve coincidere con quello di Roma "
                      "(-0.50), Vuoi che faccia questa correzione ?"))
      return std::string("-.5");
  }
  return std::nullopt;
}

void WriteLastSubject(SystemState& state, const SubjectBoxes& boxes) {
  // Released first, so that this channel does not hold the file open while it is written anew.
  state.files.Close(kLastSubjectChannel);
  RewriteFileSafely(kLastSubjectName,
                    [&](RewriteWriter& writer) { writer.Write(FormatLastSubjectRecord(boxes)); });
}

bool AppendSubjectLine(SystemState& state, const SubjectBoxes& boxes) {
  std::string unfit_box;
  // Formatted before any file is touched, so a value that does not fit leaves the archive and the
  // exact values as they were.
  const std::optional<std::string> line = FormatSubjectLine(boxes, &unfit_box);
  if (!line) {
    platform::MsgBox("Soggetto non registrato: il valore della casella \"" + unfit_box +
                     "\" non entra nell'archivio.");
    return false;
  }
  // Read before the append: afterwards the list would already hold the new line, and the push_back
  // below would count it twice.
  std::optional<std::vector<ArchivedSubject>> archive = ArchiveWithStoredCoordinates();
  auto& files = state.files;
  files.Open(kSubjectArchiveChannel, kSubjectArchiveName, platform::OpenMode::Append);
  files.PrintLine(kSubjectArchiveChannel, *line);
  files.Close(kSubjectArchiveChannel);
  const std::string kept_rounded =
      "Soggetto registrato, ma con fuso orario, longitudine e latitudine a due soli decimali: ";
  // The line is in the archive by now, so the answer is true from here on. Without the other lines
  // a rewrite would drop their entries, so the exact values are left alone.
  if (!archive) {
    platform::MsgBox(kept_rounded + "l'archivio " + platform::Quoted(kSubjectArchiveName) + " non si pu\xF2 leggere.");
    return true;
  }
  archive->push_back({*line, CoordinatesOfBoxes(boxes)});
  try {
    // If this fails the appended line stays, and a later search takes its rounded columns.
    RewriteStoredCoordinates(*archive);
  } catch (const platform::FileError& error) {
    platform::MsgBox(kept_rounded + error.what());
  }
  return true;
}

}  // namespace zephon
