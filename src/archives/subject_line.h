// The subject archive "DATINASCITA" and the last-subject file "ultimo".
//
// SubjectLine, one line of "DATINASCITA" (106 characters, then CR LF; Windows-1252):
//   1-32 name | 33 blank | 34-63 place | 64 blank | 65-74 day "/" month "/" year
//   (two, two and four digits) | 75 blank | 76-77 hour | 78 "." | 79-80 minutes |
//   81-82 seconds | 83 "s" when summer time was taken off, else blank |
//   84-90 zone | 91 blank | 92-98 longitude | 99 blank | 100-106 latitude
// The three numbers are seven-character coordinate columns with a point: zone and
// longitude hours.minutes of time east negative, latitude degrees.minutes north positive.
// Lines rewritten by the subject list or the import carry blanks before the 106
// characters; a reader drops the leading blanks and aligns the line on its end.
//
// LastSubjectRecord, the one record of "ultimo" (108 characters, no line end), each
// field the box text as typed, left-aligned and blank-filled:
//   1-32 name | 33-62 place | 63 time flag | 64-66 day | 67-69 month | 70-74 year |
//   75-77 hour | 78-80 minutes | 81-83 seconds | 84-91 zone | 92-99 longitude |
//   100-107 latitude (commas replaced by points) | 108 time flag trimmed, in capitals
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephon {

inline constexpr std::size_t kSubjectLineLength = 106;
inline constexpr std::size_t kLastSubjectRecordLength = 108;

// The birth boxes of the input window as texts.
struct SubjectBoxes {
  std::string name;
  std::string day;
  std::string month;
  std::string year;
  std::string hour;
  std::string minutes;
  std::string seconds;
  std::string timeFlag;  // "S" summer time taken off, "N" time unknown, or blanks
  std::string place;
  std::string zone;
  std::string longitude;
  std::string latitude;
};

// The 106 characters of the subject. Years below 1000 are padded to four digits, years
// before Christ written "-044". Nothing for a value its column cannot hold (hour 100,
// year 12345 or -1000, a zone of 1E300), with `unfit_box` set to the box's name
// ("ora", "anno", "fuso orario").
std::optional<std::string> FormatSubjectLine(const SubjectBoxes& boxes, std::string* unfit_box = nullptr);

// A coordinate that the line keeps to two decimals although more were typed: the box as
// the operator knows it, the text typed and the column's text ("longitudine", "-.3644",
// "-.36": 9 degrees 11 minutes east becomes 9 degrees).
struct RoundedCoordinate {
  std::string_view box;
  std::string typed;
  std::string stored;
};
std::vector<RoundedCoordinate> CoordinatesRoundedByLine(const SubjectBoxes& boxes);

// The one message that tells the operator, before the store, what the line keeps:
// "L'archivio dei soggetti tiene fuso orario, longitudine e latitudine con due soli
// decimali: per longitudine registra -.36 invece di -.3644."
std::string RoundedCoordinatesMessage(const std::vector<RoundedCoordinate>& rounded);

// A stored line as its 106 characters: leading blanks dropped, then blanks added in
// front up to 106, or the last 106 characters kept.
std::string AlignSubjectLine(std::string_view line);

// The boxes an accepted line fills; zone, longitude and latitude as "00.00".
SubjectBoxes SubjectBoxesFromLine(std::string_view line, char decimal_separator);

std::string FormatLastSubjectRecord(const SubjectBoxes& boxes);
// The boxes a recalled last subject fills, zone, longitude and latitude as "00.00" with
// every further decimal typed ("-00.4956"); a record shorter than 108 characters is
// read as if blank-padded.
SubjectBoxes SubjectBoxesFromLastSubject(std::string_view record, char decimal_separator);

}  // namespace zephon
