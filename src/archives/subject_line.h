// The subject archive "DATINASCITA" and the last-subject file "ultimo": their layouts,
// written once here for every reader and writer (the look-up, the store, the subject
// list, the old-archive import, the exact coordinates kept beside the archive).
//
// SubjectLine, one line of "DATINASCITA" (106 characters, then CR LF; Windows-1252):
//   1-32 name | 33 blank | 34-63 place | 64 blank | 65-74 day "/" month "/" year
//   (two, two and four digits) | 75 blank | 76-77 hour | 78 "." | 79-80 minutes |
//   81-82 seconds | 83 "s" when summer time was taken off, else blank |
//   84-90 zone | 91 blank | 92-98 longitude | 99 blank | 100-106 latitude
// The three numbers are seven-character coordinate columns with a point, rounded to
// hundredths: zone and longitude hours.minutes of time east negative, latitude
// degrees.minutes north positive (subject_coordinates.h keeps the values as typed).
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

namespace zephon {

// A field of a subject line or of the last-subject record.
struct SubjectField {
  std::size_t firstColumn;  // from 1
  std::size_t width;
};
constexpr std::size_t LastColumn(SubjectField field) { return field.firstColumn + field.width - 1; }

inline constexpr std::size_t kSubjectLineLength = 106;
// A line as the subject list shows it and as the list's rewrite and the import write it:
// two blanks, then the subject's 106 characters.
inline constexpr std::size_t kPaddedSubjectLineLength = kSubjectLineLength + 2;

namespace subject_line {
inline constexpr SubjectField kName{1, 32};
inline constexpr SubjectField kPlace{34, 30};
inline constexpr SubjectField kDay{65, 2};
inline constexpr SubjectField kMonth{68, 2};
inline constexpr SubjectField kYear{71, 4};
inline constexpr SubjectField kHour{76, 2};
inline constexpr SubjectField kMinutes{79, 2};
inline constexpr SubjectField kSeconds{81, 2};
inline constexpr SubjectField kSummerTimeMark{83, 1};
inline constexpr SubjectField kZone{84, 7};
inline constexpr SubjectField kLongitude{92, 7};
inline constexpr SubjectField kLatitude{100, 7};
// The date as written, day "/" month "/" year.
inline constexpr SubjectField kDate{kDay.firstColumn, LastColumn(kYear) - kDay.firstColumn + 1};
inline constexpr std::size_t kDateSeparatorColumns[] = {67, 70};  // "/"
inline constexpr std::size_t kTimeSeparatorColumn = 78;            // "."
static_assert(LastColumn(kLatitude) == kSubjectLineLength);
}  // namespace subject_line

inline constexpr std::size_t kLastSubjectRecordLength = 108;

namespace last_subject {
inline constexpr SubjectField kName{1, 32};
inline constexpr SubjectField kPlace{33, 30};
inline constexpr SubjectField kTimeFlag{63, 1};
inline constexpr SubjectField kDay{64, 3};
inline constexpr SubjectField kMonth{67, 3};
inline constexpr SubjectField kYear{70, 5};
inline constexpr SubjectField kHour{75, 3};
inline constexpr SubjectField kMinutes{78, 3};
inline constexpr SubjectField kSeconds{81, 3};
inline constexpr SubjectField kZone{84, 8};
inline constexpr SubjectField kLongitude{92, 8};
inline constexpr SubjectField kLatitude{100, 8};
inline constexpr SubjectField kTimeFlagInCapitals{108, 1};
static_assert(LastColumn(kTimeFlagInCapitals) == kLastSubjectRecordLength);
}  // namespace last_subject

// The field's characters (fewer, or none, where the text ends before them).
std::string_view FieldText(std::string_view line, SubjectField field);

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
