/*
 * Turns the birth boxes into fixed-column text and back, in the two layouts of the archive line
 * and the last-subject record. Both directions go through PutField and FieldText with the same
 * field tables, so a column changed there moves for reader and writer together. The archive line
 * is strict, with numbers formatted and refused when they do not fit, and is aligned on its end
 * before it is read. The last-subject record keeps the typed texts, cut to their fields, and
 * formats numbers only when read.
 */
#include "archives/subject_line.h"

#include "archives/archive_files.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"

namespace zephon {
namespace {

double BoxValue(std::string_view text) { return ReadNumber(ReplaceCommaWithDot(text)); }

// The pattern pads but does not cut: "7" becomes "07", while "100" stays three characters long and
// so fails FormatSubjectLine's width test.
std::string Digits(std::string_view text, std::string_view pattern) {
  return FormatNumber(ReadNumber(text), pattern);
}

// A year in four characters: "0800", and a year before Christ as "-044".
std::string YearDigits(std::string_view text) {
  // With four digits -44 gives "-0044", one character too many, so a negative year is formatted
  // again from its absolute value as "-044". The year -1000 still takes five characters and is
  // refused later.
  const std::string digits = Digits(text, "0000");
  return digits.starts_with('-') ? "-" + FormatNumber(-ReadNumber(text), "000") : digits;
}

// Writes `text`, blank-filled or cut to the field's width, into the field.
void PutField(std::string& line, SubjectField field, std::string_view text) {
  // Columns count from 1, string positions from 0. Exactly the field's width is replaced, so the
  // line keeps its length and the other fields their places.
  line.replace(field.firstColumn - 1, field.width, PadOrCut(text, field.width));
}

// A number's column text, the field that holds it and the box it comes from, as the
// operator knows it.
struct NumberColumn {
  std::string text;
  SubjectField field;
  std::string_view box;
};

}  // namespace

// The view points into `line`, which must outlive it.
std::string_view FieldText(std::string_view line, SubjectField field) {
  return FixedColumns(line, field.firstColumn, field.width);
}

std::optional<std::string> FormatSubjectLine(const SubjectBoxes& boxes, std::string* unfit_box) {
  namespace f = subject_line;
  // The order decides which box is reported: with both day and hour unfit, the operator is told
  // "giorno".
  const NumberColumn columns[] = {
      {Digits(boxes.day, "00"), f::kDay, "giorno"},
      {Digits(boxes.month, "00"), f::kMonth, "mese"},
      {YearDigits(boxes.year), f::kYear, "anno"},
      {Digits(boxes.hour, "00"), f::kHour, "ora"},
      {Digits(boxes.minutes, "00"), f::kMinutes, "minuti"},
      {Digits(boxes.seconds, "00"), f::kSeconds, "secondi"},
      {CoordinateColumnText(BoxValue(boxes.zone)), f::kZone, "fuso orario"},
      {CoordinateColumnText(BoxValue(boxes.longitude)), f::kLongitude, "longitudine"},
      {CoordinateColumnText(BoxValue(boxes.latitude)), f::kLatitude, "latitudine"},
  };
  std::string line(kSubjectLineLength, ' ');
  for (const NumberColumn& column : columns) {
    // The width test catches numbers grown too long. The mark for an unfit coordinate is compared
    // by its text, so it is refused whatever its length.
    if (column.text.size() != column.field.width || column.text == kUnfitCoordinateText) {
      if (unfit_box) *unfit_box = column.box;
      return std::nullopt;
    }
    PutField(line, column.field, column.text);
  }
  // Name and place are cut to 32 and 30 characters without a refusal, unlike the numbers above.
  PutField(line, f::kName, boxes.name);
  PutField(line, f::kPlace, boxes.place);
  for (const std::size_t column : f::kDateSeparatorColumns) line[column - 1] = '/';
  line[f::kTimeSeparatorColumn - 1] = '.';
  // An S in either case sets the mark. An "N" for an unknown time has no column here, so it is
  // lost in the archive.
  if (UpperCase1252(boxes.timeFlag).find('S') != std::string::npos) PutField(line, f::kSummerTimeMark, "s");
  return line;
}

std::string AlignSubjectLine(std::string_view line) {
  // Two blanks and 106 characters give the 106 back. A name stored with leading blanks comes out
  // unchanged too, since the blanks dropped in front are added again.
  return RightAligned(TrimLeadingBlanks(line), kSubjectLineLength);
}

SubjectBoxes SubjectBoxesFromLine(std::string_view line, char decimal_separator) {
  namespace f = subject_line;
  const std::string aligned = AlignSubjectLine(line);
  const auto field = [&](SubjectField which) { return std::string(FieldText(aligned, which)); };
  const auto number = [&](SubjectField which) {
    return BoxNumberText(ReadNumber(FieldText(aligned, which)), decimal_separator);
  };
  SubjectBoxes boxes;
  boxes.name = TrimTrailingBlanks(field(f::kName));
  boxes.day = field(f::kDay);
  boxes.month = field(f::kMonth);
  boxes.year = field(f::kYear);
  boxes.hour = field(f::kHour);
  boxes.minutes = field(f::kMinutes);
  boxes.seconds = field(f::kSeconds);
  // Only a small "s" counts; any other character gives four blanks.
  boxes.timeFlag = field(f::kSummerTimeMark) == "s" ? "S" : "    ";
  // With the blank after it: a line one character short, padded in front, still gives
  // its place whole.
  boxes.place = TrimTrailingBlanks(field({f::kPlace.firstColumn, f::kPlace.width + 1}));
  boxes.zone = number(f::kZone);
  boxes.longitude = number(f::kLongitude);
  boxes.latitude = number(f::kLatitude);
  return boxes;
}

std::string FormatLastSubjectRecord(const SubjectBoxes& boxes) {
  namespace f = last_subject;
  std::string record(kLastSubjectRecordLength, ' ');
  PutField(record, f::kName, boxes.name);
  PutField(record, f::kPlace, boxes.place);
  // The flag is stored twice: here as typed, cut to one character, and at the end trimmed and in
  // capitals. For " s" this column holds a blank and the last one "S", which is the one read back.
  PutField(record, f::kTimeFlag, boxes.timeFlag);
  PutField(record, f::kDay, boxes.day);
  PutField(record, f::kMonth, boxes.month);
  PutField(record, f::kYear, boxes.year);
  PutField(record, f::kHour, boxes.hour);
  PutField(record, f::kMinutes, boxes.minutes);
  PutField(record, f::kSeconds, boxes.seconds);
  // The reader does not convert commas, so they must become points here. A text over eight
  // characters loses its end: "-00.36441" is kept as "-00.3644".
  PutField(record, f::kZone, ReplaceCommaWithDot(boxes.zone));
  PutField(record, f::kLongitude, ReplaceCommaWithDot(boxes.longitude));
  PutField(record, f::kLatitude, ReplaceCommaWithDot(boxes.latitude));
  PutField(record, f::kTimeFlagInCapitals, UpperCase1252(TrimBlanks(boxes.timeFlag)));
  return record;
}

SubjectBoxes SubjectBoxesFromLastSubject(std::string_view record, char decimal_separator) {
  namespace f = last_subject;
  // Padding brings a short record to full length, so each field below exists; one lacking its last
  // character gives an empty time flag.
  const std::string padded = PadOrCut(record, kLastSubjectRecordLength);
  // Trimmed at both ends, as the fields are blank-filled; blanks typed in front of a name are
  // therefore not recalled.
  const auto field = [&](SubjectField which) { return TrimBlanks(FieldText(padded, which)); };
  const auto number = [&](SubjectField which) {
    return FullBoxNumberText(ReadNumber(FieldText(padded, which)), decimal_separator);
  };
  SubjectBoxes boxes;
  boxes.name = field(f::kName);
  boxes.place = field(f::kPlace);
  boxes.day = field(f::kDay);
  boxes.month = field(f::kMonth);
  boxes.year = field(f::kYear);
  boxes.hour = field(f::kHour);
  boxes.minutes = field(f::kMinutes);
  boxes.seconds = field(f::kSeconds);
  boxes.zone = number(f::kZone);
  boxes.longitude = number(f::kLongitude);
  boxes.latitude = number(f::kLatitude);
  boxes.timeFlag = field(f::kTimeFlagInCapitals);
  return boxes;
}

}  // namespace zephon
