#include "archives/subject_line.h"

#include <array>
#include <utility>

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

// A year in four characters: "0800", and a year before Christ as "-044".
std::string YearDigits(std::string_view text) {
  const std::string digits = Digits(text, "0000");
  return digits.starts_with('-') ? "-" + FormatNumber(-ReadNumber(text), "000") : digits;
}

// The column texts of the numbers with the width each must have and the box each comes
// from, as the operator knows it.
struct NumberColumn {
  std::string text;
  std::size_t width;
  std::string_view box;
};

// The three coordinate boxes in the line's order, as the operator knows them.
struct CoordinateBox {
  std::string_view box;
  const std::string& text;
};
std::array<CoordinateBox, 3> CoordinateBoxes(const SubjectBoxes& boxes) {
  return {{{"fuso orario", boxes.zone}, {"longitudine", boxes.longitude}, {"latitudine", boxes.latitude}}};
}

}  // namespace

std::vector<RoundedCoordinate> CoordinatesRoundedByLine(const SubjectBoxes& boxes) {
  std::vector<RoundedCoordinate> rounded;
  for (const CoordinateBox& coordinate : CoordinateBoxes(boxes)) {
    const double value = BoxValue(coordinate.text);
    if (RoundToHundredths(value) == value) continue;
    rounded.push_back({coordinate.box, TrimBlanks(ReplaceCommaWithDot(coordinate.text)),
                       TrimBlanks(CoordinateColumnText(value))});
  }
  return rounded;
}

std::string RoundedCoordinatesMessage(const std::vector<RoundedCoordinate>& rounded) {
  std::string message =
      "L'archivio dei soggetti tiene fuso orario, longitudine e latitudine con due soli decimali: ";
  for (std::size_t i = 0; i < rounded.size(); ++i) {
    if (i > 0) message += ", ";
    message += "per " + std::string(rounded[i].box) + " registra " + rounded[i].stored + " invece di " +
               rounded[i].typed;
  }
  return message +
         ". Registrando il luogo nell'archivio delle localit\xE0 (M accanto alla localit\xE0), il richiamo "
         "del soggetto ne riprender\xE0 le coordinate esatte.";
}

std::optional<std::string> FormatSubjectLine(const SubjectBoxes& boxes, std::string* unfit_box) {
  const bool summer_time = UpperCase1252(boxes.timeFlag).find('S') != std::string::npos;
  const std::array<CoordinateBox, 3> coordinates = CoordinateBoxes(boxes);
  const NumberColumn columns[] = {
      {Digits(boxes.day, "00"), 2, "giorno"},
      {Digits(boxes.month, "00"), 2, "mese"},
      {YearDigits(boxes.year), 4, "anno"},
      {Digits(boxes.hour, " 00"), 3, "ora"},
      {Digits(boxes.minutes, "00"), 2, "minuti"},
      {Digits(boxes.seconds, "00"), 2, "secondi"},
      {CoordinateColumnText(BoxValue(coordinates[0].text)), 7, coordinates[0].box},
      {CoordinateColumnText(BoxValue(coordinates[1].text)), 7, coordinates[1].box},
      {CoordinateColumnText(BoxValue(coordinates[2].text)), 7, coordinates[2].box},
  };
  for (const NumberColumn& column : columns) {
    if (column.text.size() == column.width && column.text != kUnfitCoordinateText) continue;
    if (unfit_box) *unfit_box = column.box;
    return std::nullopt;
  }
  return PadOrCut(boxes.name, 32) + " " + PadOrCut(boxes.place, 30) + " " + columns[0].text + "/" +
         columns[1].text + "/" + columns[2].text + columns[3].text + "." + columns[4].text + columns[5].text +
         (summer_time ? "s" : " ") + columns[6].text + " " + columns[7].text + " " + columns[8].text;
}

std::string AlignSubjectLine(std::string_view line) {
  return RightAligned(TrimLeadingBlanks(line), kSubjectLineLength);
}

SubjectBoxes SubjectBoxesFromLine(std::string_view line, char decimal_separator) {
  const std::string aligned = AlignSubjectLine(line);
  const auto number = [&](std::size_t first, std::size_t count) {
    return BoxNumberText(ReadNumber(FixedColumns(aligned, first, count)), decimal_separator);
  };
  SubjectBoxes boxes;
  boxes.name = TrimTrailingBlanks(FixedColumns(aligned, 1, 32));
  boxes.day = FixedColumns(aligned, 65, 2);
  boxes.month = FixedColumns(aligned, 68, 2);
  boxes.year = FixedColumns(aligned, 71, 4);
  boxes.hour = FixedColumns(aligned, 76, 2);
  boxes.minutes = FixedColumns(aligned, 79, 2);
  boxes.seconds = FixedColumns(aligned, 81, 2);
  boxes.timeFlag = aligned[82] == 's' ? "S" : "    ";
  boxes.place = TrimTrailingBlanks(FixedColumns(aligned, 34, 31));
  boxes.zone = number(84, 7);
  boxes.longitude = number(92, 7);
  boxes.latitude = number(100, 7);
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
  const auto field = [&](std::size_t first, std::size_t count) {
    return TrimBlanks(FixedColumns(padded, first, count));
  };
  const auto number = [&](std::size_t first, std::size_t count) {
    return FullBoxNumberText(ReadNumber(FixedColumns(padded, first, count)), decimal_separator);
  };
  SubjectBoxes boxes;
  boxes.name = field(1, 32);
  boxes.place = field(33, 30);
  boxes.day = field(64, 3);
  boxes.month = field(67, 3);
  boxes.year = field(70, 5);
  boxes.hour = field(75, 3);
  boxes.minutes = field(78, 3);
  boxes.seconds = field(81, 3);
  boxes.zone = number(84, 8);
  boxes.longitude = number(92, 8);
  boxes.latitude = number(100, 8);
  boxes.timeFlag = field(108, 1);
  return boxes;
}

}  // namespace zephon
