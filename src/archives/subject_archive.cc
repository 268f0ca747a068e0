#include "archives/subject_archive.h"

#include "archives/archive_files.h"
#include "archives/place_archive.h"
#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

std::string FoundSubjectMessage(const std::string& aligned, char decimal_separator) {
  const auto number = [&](std::size_t first, std::size_t count) {
    return FormatNumber(ReadNumber(FixedColumns(aligned, first, count)), "###0.00", decimal_separator);
  };
  return "Soggetto trovato: " + UpperCase1252(FixedColumns(aligned, 1, 32)) + "\r\n" + " NATO/A A " +
         std::string(FixedColumns(aligned, 34, 30)) + " IL " + std::string(FixedColumns(aligned, 65, 10)) +
         "\r\n FUSO ORARIO : " + number(84, 7) + "  LONGITUDINE : " + number(92, 7) +
         "  LATITUDINE : " + number(100, 7);
}

double BoxValue(std::string_view text) { return ReadNumber(ReplaceCommaWithDot(text)); }

// Birth date before 22 September 1866 / up to 31 October 1893.
bool BornBeforeRomeTime(int day, int month, int year) {
  return year < 1866 || (year == 1866 && (month < 9 || (month == 9 && day < 22)));
}
bool BornBeforeCentralEuropeanTime(int month, int year) {
  return year < 1893 || (year == 1893 && month < 11);
}

// The place archive's record of the subject's birthplace (the same name, any case) whose
// coordinates, written as the subject line writes them, are the subject's: the place the
// subject was most likely stored from, with the decimals the line could not keep.
std::optional<CityRecord> ArchivedBirthPlace(SystemState& state, const SubjectBoxes& subject) {
  const std::string key = ArchiveSearchKey(subject.place);
  if (key.empty()) return std::nullopt;
  const auto as_line_keeps = CoordinateColumnText;
  for (const CityRecord& place : FindPlaces(state, key).places) {
    if (ArchiveSearchKey(place.name) != key) continue;
    if (as_line_keeps(place.zone_hm) == as_line_keeps(BoxValue(subject.zone)) &&
        as_line_keeps(place.longitude_hm) == as_line_keeps(BoxValue(subject.longitude)) &&
        as_line_keeps(place.latitude_dm) == as_line_keeps(BoxValue(subject.latitude)))
      return place;
  }
  return std::nullopt;
}

// A recalled subject takes its birthplace's coordinates from the place archive where
// they agree with the line's; otherwise the operator learns that the line's may have
// been rounded when the subject was stored.
void RestoreBirthPlaceCoordinates(SystemState& state, SubjectBoxes& subject, char decimal_separator) {
  if (const std::optional<CityRecord> place = ArchivedBirthPlace(state, subject)) {
    const PlaceBoxes exact = PlaceBoxesFromRecord(*place, decimal_separator);
    subject.zone = exact.zone;
    subject.longitude = exact.longitude;
    subject.latitude = exact.latitude;
    return;
  }
  platform::MsgBox(std::string(kRecalledCoordinatesNote), MessageButtons::Ok, MessageIcon::Information);
}

bool HoldsExactly(const std::optional<CityRecord>& place, const SubjectBoxes& subject) {
  return place && place->zone_hm == BoxValue(subject.zone) && place->longitude_hm == BoxValue(subject.longitude) &&
         place->latitude_dm == BoxValue(subject.latitude);
}

bool AskCorrection(std::string_view text) {
  return platform::MsgBox(text, MessageButtons::YesNo, MessageIcon::Critical, "CORREZIONE DATA", 2) ==
         MessageAnswer::Yes;
}

}  // namespace

SubjectSearchResult SearchSubjectArchive(SystemState& state, std::string_view typed_name,
                                         char decimal_separator) {
  const std::string key = UpperCase1252(TrimTrailingBlanks(typed_name));
  if (key.empty()) return {SubjectSearchOutcome::Accepted, SubjectBoxesFromLine("", decimal_separator)};

  SubjectSearchResult result;
  auto& files = state.files;
  if (!platform::FileExists(kSubjectArchiveName)) return result;
  files.Open(kSubjectArchiveChannel, kSubjectArchiveName, platform::OpenMode::Input);
  while (auto line = files.LineInput(kSubjectArchiveChannel)) {
    const std::string aligned = AlignSubjectLine(*line);
    const std::string name_part = TrimLeadingBlanks(*line).substr(0, 32);
    if (UpperCase1252(name_part).find(key) == std::string::npos) continue;
    const MessageAnswer answer =
        platform::MsgBox(FoundSubjectMessage(aligned, decimal_separator), MessageButtons::YesNoCancel,
                         MessageIcon::None, "Ricerca soggetto");
    if (answer == MessageAnswer::Yes)
      result = {SubjectSearchOutcome::Accepted, SubjectBoxesFromLine(aligned, decimal_separator)};
    if (answer == MessageAnswer::Cancel) result.outcome = SubjectSearchOutcome::Cancelled;
    if (answer != MessageAnswer::No) break;
  }
  files.Close(kSubjectArchiveChannel);
  if (result.outcome == SubjectSearchOutcome::Accepted) RestoreBirthPlaceCoordinates(state, result.boxes, decimal_separator);
  return result;
}

std::optional<SubjectBoxes> RecallLastSubject(SystemState& state, char decimal_separator) {
  auto& files = state.files;
  files.Open(kLastSubjectChannel, kLastSubjectName, platform::OpenMode::Random, kLastSubjectRecordLength);
  const std::optional<std::string> record = files.Get(kLastSubjectChannel, 1);
  files.Close(kLastSubjectChannel);
  if (!record) return std::nullopt;
  return SubjectBoxesFromLastSubject(*record, decimal_separator);
}

std::optional<std::string> OfferHistoricalZoneCorrection(const SubjectBoxes& boxes) {
  const auto day = FixToInt(BoxValue(boxes.day)).value_or(0);
  const auto month = FixToInt(BoxValue(boxes.month)).value_or(0);
  const auto year = FixToInt(BoxValue(boxes.year)).value_or(0);
  const double zone = BoxValue(boxes.zone);
  if (BornBeforeRomeTime(day, month, year)) {
    if (zone != BoxValue(boxes.longitude) &&
        AskCorrection("Per la data immessa, se il soggetto per il quale si sta calcolando il tema \xE8 "
                      "nato in Italia il valore del Fuso Orario deve coincidere con quello della "
                      "Longitudine, Vuoi che faccia questa correzione ?"))
      return boxes.longitude;
  } else if (BornBeforeCentralEuropeanTime(month, year)) {
    if (zone != -0.5 &&
        AskCorrection("Per la data immessa, se il soggetto per il quale si sta calcolando il tema \xE8 "
                      "nato in Italia il valore del Fuso Orario deve coincidere con quello di Roma "
                      "(-0.50), Vuoi che faccia questa correzione ?"))
      return std::string("-.5");
  }
  return std::nullopt;
}

void WriteLastSubject(SystemState& state, const SubjectBoxes& boxes) {
  state.files.Close(kLastSubjectChannel);
  RewriteFileSafely(kLastSubjectName,
                    [&](RewriteWriter& writer) { writer.Write(FormatLastSubjectRecord(boxes)); });
}

bool AppendSubjectLine(SystemState& state, const SubjectBoxes& boxes) {
  std::string unfit_box;
  const std::optional<std::string> line = FormatSubjectLine(boxes, &unfit_box);
  if (!line) {
    platform::MsgBox("Soggetto non registrato: il valore della casella \"" + unfit_box +
                     "\" non entra nell'archivio.");
    return false;
  }
  // The line keeps hours.minutes and degrees.minutes. A recall takes the exact values
  // back from the place archive when it holds the birthplace with them; otherwise the
  // operator learns first what is kept.
  const std::vector<RoundedCoordinate> rounded = CoordinatesRoundedByLine(boxes);
  if (!rounded.empty() && !HoldsExactly(ArchivedBirthPlace(state, boxes), boxes))
    platform::MsgBox(RoundedCoordinatesMessage(rounded), platform::MessageButtons::Ok,
                     platform::MessageIcon::Information);
  auto& files = state.files;
  files.Open(kSubjectArchiveChannel, kSubjectArchiveName, platform::OpenMode::Append);
  files.PrintLine(kSubjectArchiveChannel, *line);
  files.Close(kSubjectArchiveChannel);
  return true;
}

}  // namespace zephon
