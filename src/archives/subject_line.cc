#include "archives/subject_line.h"

#include "archives/archive_files.h"
#include "common/text_case.h"
#include "common/number_text.h"
#include "common/numeric.h"

namespace zephon {
namespace {

double BoxValue(std::string_view text) { return ReadNumber(ReplaceCommaWithDot(text)); }

std::string Digits(std::string_view text, std::string_view pattern) {
  return FormatNumber(ReadNumber(text), pattern);
}

}  // namespace

std::string FormatSubjectLine(const SubjectBoxes& boxes) {
  const bool summer_time = UpperCase1252(boxes.timeFlag).find('S') != std::string::npos;
  return PadOrCut(boxes.name, 32) + " " + PadOrCut(boxes.place, 30) + " " + Digits(boxes.day, "00") + "/" +
         Digits(boxes.month, "00") + "/" + Digits(boxes.year, "0000") + Digits(boxes.hour, " 00") + "." +
         Digits(boxes.minutes, "00") + Digits(boxes.seconds, "00") + (summer_time ? "s" : " ") +
         CoordinateColumnText(BoxValue(boxes.zone)) + " " + CoordinateColumnText(BoxValue(boxes.longitude)) +
         " " + CoordinateColumnText(BoxValue(boxes.latitude));
}

std::string AlignSubjectLine(std::string_view line) {
  return RightAligned(TrimLeadingBlanks(line), kSubjectLineLength);
}

SubjectBoxes SubjectBoxesFromLine(std::string_view line, char decimal_separator) {
  const std::string aligned = AlignSubjectLine(line);
  const auto number = [&](std::size_t first, std::size_t last) {
    return BoxNumberText(ReadNumber(Columns(aligned, first, last)), decimal_separator);
  };
  SubjectBoxes boxes;
  boxes.name = TrimTrailingBlanks(Columns(aligned, 1, 32));
  boxes.day = Columns(aligned, 65, 66);
  boxes.month = Columns(aligned, 68, 69);
  boxes.year = Columns(aligned, 71, 74);
  boxes.hour = Columns(aligned, 76, 77);
  boxes.minutes = Columns(aligned, 79, 80);
  boxes.seconds = Columns(aligned, 81, 82);
  boxes.timeFlag = aligned[82] == 's' ? "S" : "    ";
  boxes.place = TrimTrailingBlanks(Columns(aligned, 34, 64));
  boxes.zone = number(84, 90);
  boxes.longitude = number(92, 98);
  boxes.latitude = number(100, 106);
  return boxes;
}

std::string FormatLastSubjectRecord(const SubjectBoxes& boxes) {
  const std::string flag = PadOrCut(boxes.timeFlag, 1);
  return PadOrCut(boxes.name, 32) + PadOrCut(boxes.place, 30) + flag + PadOrCut(boxes.day, 3) +
         PadOrCut(boxes.month, 3) + PadOrCut(boxes.year, 5) + PadOrCut(boxes.hour, 3) +
         PadOrCut(boxes.minutes, 3) + PadOrCut(boxes.seconds, 3) +
         PadOrCut(ReplaceCommaWithDot(boxes.zone), 8) + PadOrCut(ReplaceCommaWithDot(boxes.longitude), 8) +
         PadOrCut(ReplaceCommaWithDot(boxes.latitude), 8) +
         PadOrCut(UpperCase1252(TrimBlanks(boxes.timeFlag)), 1);
}

SubjectBoxes SubjectBoxesFromLastSubject(std::string_view record, char decimal_separator) {
  const std::string padded = PadOrCut(record, kLastSubjectRecordLength);
  const auto field = [&](std::size_t first, std::size_t last) {
    return TrimBlanks(Columns(padded, first, last));
  };
  const auto number = [&](std::size_t first, std::size_t last) {
    return FullBoxNumberText(ReadNumber(Columns(padded, first, last)), decimal_separator);
  };
  SubjectBoxes boxes;
  boxes.name = field(1, 32);
  boxes.place = field(33, 62);
  boxes.day = field(64, 66);
  boxes.month = field(67, 69);
  boxes.year = field(70, 74);
  boxes.hour = field(75, 77);
  boxes.minutes = field(78, 80);
  boxes.seconds = field(81, 83);
  boxes.zone = number(84, 91);
  boxes.longitude = number(92, 99);
  boxes.latitude = number(100, 107);
  boxes.timeFlag = field(108, 108);
  return boxes;
}

}  // namespace zephon
