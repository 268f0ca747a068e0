/*
 * Turns the texts of an accepted chart into one fixed-length job record. WorkOutSecondDate first
 * settles which date goes with the chart, drawing on the return's caption, the typed period, the
 * chosen period or the group size, according to the program's traits. BuildChartRecord then lays
 * the fields over a blank record, so whatever is not written stays blank.
 */
#include "shell/chart_record_writer.h"

#include "common/chart_record.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/program_table.h"

namespace zephon {
namespace {

// Label7 of a one-month forecast's return: "LOCALITA' DELLA RIV. PER IL dd/mm/yyyy".
constexpr std::size_t kLunarDayAt = 28, kLunarMonthAt = 31, kLunarYearAt = 34;

std::string CaptionPart(std::string_view caption, std::size_t at, std::size_t length) {
  // substr throws when the start lies beyond the end, so a caption too short for the date gives an
  // empty part instead.
  if (at >= caption.size()) return {};
  return std::string(caption.substr(at, length));
}

}  // namespace

std::string LastCharacters(std::string_view text, std::size_t count) {
  // The length is compared first because the unsigned subtraction would wrap around for a text
  // shorter than count.
  return std::string(text.size() <= count ? text : text.substr(text.size() - count));
}

std::string ProgramCodeText(int code) { return NumberText(code); }

SecondDate WorkOutSecondDate(const SecondDateSource& source) {
  const ProgramTraits& program = TraitsOf(source.programCode);
  const std::string_view caption = source.returnCaption;
  // Picks the charts of a group that take their date from the caption. In a group of 4, chart 1
  // arrives with the number raised to 2, and (2 + 2) % 4 = 0 sends it to the rules below; charts 2
  // to 4 give 1, 2 and 3 and use the caption. The test for a positive size keeps the remainder
  // from dividing by zero.
  if (TakesLunarReturnGroups(program) && source.chartsPerSubject > 0 &&
      (source.recordAfterRaise + 2) % source.chartsPerSubject != 0) {
    return {CaptionPart(caption, kLunarDayAt, 2) + " ", CaptionPart(caption, kLunarMonthAt, 2) + " ",
            CaptionPart(caption, kLunarYearAt, 4) + " "};
  }
  SecondDate second;
  // The natal chart of a group whose size was asked carries that size.
  second.day = AsksGroupSize(program) && !source.returnLongitudeShown
                   ? ProgramCodeText(source.chartsPerSubject)
                   : source.periodDay;
  second.month = source.periodMonth;
  if (program.period.period_list) {
    // Keeps the starting year and the blank after it: "1950 - 1955" gives "1950 ". With nothing
    // chosen the result is empty.
    second.year = source.chosenPeriod.substr(0, 5);
  } else if (ReadNumber(LastCharacters(caption, 5)) != 0) {
    second.year = LastCharacters(caption, 4);
  } else {
    second.year = source.periodYear;
  }
  return second;
}

std::string BuildChartRecord(int program_code, const ChartEntry& entry, const SecondDate& second,
                             bool first_sky) {
  namespace cr = chart_record;
  std::string record(kChartRecordLength, ' ');
  SetField(record, cr::kProgramCode, ProgramCodeText(program_code));
  const SubjectBoxes& birth = entry.birth;
  SetField(record, cr::kName, birth.name);
  SetField(record, cr::kBirthplace, birth.place);
  SetField(record, cr::kTimeFlag, birth.timeFlag);
  SetField(record, cr::kDay, birth.day);
  SetField(record, cr::kMonth, birth.month);
  SetField(record, cr::kYear, birth.year);
  SetField(record, cr::kHour, birth.hour);
  SetField(record, cr::kMinutes, birth.minutes);
  SetField(record, cr::kSeconds, birth.seconds);
  // Zones and latitudes come as typed, perhaps with a decimal comma, and the record holds dots.
  // The longitudes had this done in AcceptChart, where a second pass changes nothing.
  SetField(record, cr::kZone, ReplaceCommaWithDot(birth.zone));
  SetField(record, cr::kLongitude, ReplaceCommaWithDot(birth.longitude));
  SetField(record, cr::kLatitude, ReplaceCommaWithDot(birth.latitude));
  // The second part is still the blanks the record was created with, so the birth sky needs no
  // clearing.
  if (first_sky) return record;
  SetField(record, cr::kSecondPlace, entry.secondPlace);
  SetField(record, cr::kSecondDay, second.day);
  SetField(record, cr::kSecondMonth, second.month);
  SetField(record, cr::kSecondYear, second.year);
  SetField(record, cr::kSecondZone, ReplaceCommaWithDot(entry.secondZone));
  SetField(record, cr::kSecondLongitude, ReplaceCommaWithDot(entry.secondLongitude));
  SetField(record, cr::kSecondLatitude, ReplaceCommaWithDot(entry.secondLatitude));
  return record;
}

}  // namespace zephon
