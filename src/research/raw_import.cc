/*
 * Turns fixed-column birth lines into the job file. The overload that takes a path reads the legal
 * time table and passes it on with the opened stream; the other converts line by line, appends
 * each record and counts it. A line without a known category is skipped, while a year the table
 * does not cover or a read error discards the job file and ends the import. The chart total is set
 * to the count only after the last line, so a refusal leaves it at 0.
 */
#include "research/raw_import.h"

#include <variant>

#include "common/chart_record.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "input/birth_date.h"
#include "research/longitude_time.h"
#include "research/research_import.h"

namespace zephon {
namespace {

double NumberAt(std::string_view line, std::size_t first, std::size_t count) {
  return ReadImportNumber(FixedColumns(line, first, count));
}

// Having no word is what marks a line as no subject; small letters are not accepted.
std::optional<std::string_view> CategoryWord(char category) {
  switch (category) {
    case 'M': return "UOMO";
    case 'F': return "DONNA";
    case 'S': return "FIGLIO";
    case 'D': return "FIGLIA";
    default: return std::nullopt;
  }
}

// A value that is not negative gets a blank in front (" 0", " .18", " 48.5").
std::string_view SignPlace(double value) { return value < 0 ? "" : " "; }

struct Date {
  double day, month, year;
};

// Compares year, then month, then day, and includes the limit itself: 16 September 1945 still gets
// Greenwich time, 17 September the zone one hour east.
bool OnOrBefore(const Date& date, double day, double month, double year) {
  if (date.year != year) return date.year < year;
  if (date.month != month) return date.month < month;
  return date.day <= day;
}

// The French legal time of the date and time: where the table holds it, the zone of
// its window (summer time, the war years); elsewhere the standard zone of the date:
// local mean time (the longitude in time) up to 15 March 1891, Paris mean time up to
// 11 March 1911, Greenwich time up to 16 September 1945, then one hour east. A date
// that is no birth date is not looked up: its subject will not be computed.
std::string ZoneText(const Date& date, double time_hm, double longitude_time_hm, const LegalTimeTable& legal_time) {
  const bool birth_date = !FindInvalidDateField({date.day, date.month, date.year, 0, 0});
  const std::optional<double> zone =
      birth_date ? FrenchLegalZone(legal_time, date.day, date.month, date.year, time_hm) : std::nullopt;
  if (zone) return std::string(SignPlace(*zone)) + PlainNumberText(*zone);
  if (OnOrBefore(date, 15, 3, 1891)) return TimeColumnText(longitude_time_hm, SignPlace(longitude_time_hm));
  if (OnOrBefore(date, 11, 3, 1911)) return PlainNumberText(-0.09000001);
  if (OnOrBefore(date, 16, 9, 1945)) return " 0";
  return "-1";
}

}  // namespace

ConvertedRawLine ConvertRawBirthLine(std::string_view line, const LegalTimeTable& legal_time) {
  // The category stands in column 6. The length is tested before the character is read, so an
  // empty or short line counts as no subject.
  const std::optional<std::string_view> word = line.size() >= 6 ? CategoryWord(line[5]) : std::nullopt;
  if (!word) return {};
  const Date date{NumberAt(line, 12, 2), NumberAt(line, 14, 2), NumberAt(line, 16, 4)};
  // Only a valid birth date can stop the import over its year; with an invalid one the line still
  // gives a record. The year is returned in place of the record.
  if (!FindInvalidDateField({date.day, date.month, date.year, 0, 0}) && UncoveredYear(legal_time, date.year))
    return {{}, date.year};
  // Hours.minutes, so 14 and 30 give 14.30; the seconds are copied to the record but play no part
  // in the zone lookup.
  const double time_hm = NumberAt(line, 20, 2) + NumberAt(line, 22, 2) / 100;
  double latitude_dm = NumberAt(line, 28, 2) + NumberAt(line, 31, 2) / 100;
  if (FixedColumns(line, 30, 1) == "S") latitude_dm = -latitude_dm;
  double longitude_dm = NumberAt(line, 33, 2) + NumberAt(line, 36, 2) / 100;
  // East is negative: "02E20" becomes -2.20, which the conversion turns into -0.09 hours.minutes.
  if (FixedColumns(line, 35, 1) == "E") longitude_dm = -longitude_dm;
  const double longitude_time_hm = ConvertLongitudeToTime(longitude_dm);

  namespace column = chart_record;
  std::string record(kChartRecordLength, ' ');
  SetField(record, column::kProgramCode, ResearchProgramField());
  SetField(record, column::kName, *word);
  SetField(record, column::kBirthplace, "Parigi");
  // Date and time are copied as the line has them; the numbers read above serve only the checks
  // and the zone.
  SetField(record, column::kDay, FixedColumns(line, 12, 2));
  SetField(record, column::kMonth, FixedColumns(line, 14, 2));
  SetField(record, column::kYear, FixedColumns(line, 16, 4));
  SetField(record, column::kHour, FixedColumns(line, 20, 2));
  SetField(record, column::kMinutes, FixedColumns(line, 22, 2));
  SetField(record, column::kSeconds, FixedColumns(line, 24, 2));
  SetField(record, column::kZone, ZoneText(date, time_hm, longitude_time_hm, legal_time));
  SetField(record, column::kLongitude, TimeColumnText(longitude_time_hm, SignPlace(longitude_time_hm)));
  SetField(record, column::kLatitude, std::string(SignPlace(latitude_dm)) + PlainNumberText(latitude_dm));
  return {record, {}};
}

std::optional<std::string> ImportRawBirthFile(SystemState& state, std::istream& lines, std::string_view path,
                                              const LegalTimeTable& legal_time) {
  state.counts.totalCharts = 0;
  JobFileWriter job_file(state);
  int subjects = 0;
  std::string line;
  // Skipped lines are counted too, so the number in a refusal is the line's place in the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    // std::getline removes only the line feed, so a line ended by CR and LF would keep its CR.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const ConvertedRawLine converted = ConvertRawBirthLine(line, legal_time);
    if (converted.uncovered_year) {
      job_file.Discard();
      const double year = *converted.uncovered_year;
      // Asking UncoveredYear again fetches its message; it has one, because the year was set only
      // after the same question gave an answer.
      return ImportRefusal(path, " ha alla riga " + std::to_string(number) + " una nascita del " +
                                     PlainNumberText(year) + ". " +
                                     FrenchLegalTimeProblem(*UncoveredYear(legal_time, year)));
    }
    if (converted.record) {
      job_file.Append(*converted.record);
      ++subjects;
    }
  }
  // The loop ends alike at the end of the file and on a read error; without this test a half-read
  // file would pass as a complete import.
  if (lines.bad()) {
    job_file.Discard();
    return ImportRefusal(path, " non si pu\xf2 leggere fino in fondo");
  }
  if (subjects == 0) return ImportRefusal(path, kNoSubjectLines);
  state.counts.totalCharts = subjects;
  return std::nullopt;
}

std::optional<std::string> ImportRawBirthFile(SystemState& state, std::string_view path) {
  return ImportPickedFile(state, path, [&](ImportSource& source) -> std::optional<std::string> {
    const std::variant<LegalTimeTable, std::string> legal_time = ReadFrenchLegalTime(state.files);
    if (const std::string* problem = std::get_if<std::string>(&legal_time)) {
      // The overload below, which otherwise resets the total, is not reached on this path.
      state.counts.totalCharts = 0;
      JobFileWriter empty_job_file(state);
      // Returned without the picked file's path, since the message already names the table's file.
      return *problem;
    }
    return ImportRawBirthFile(state, source.bytes, path, std::get<LegalTimeTable>(legal_time));
  });
}

}  // namespace zephon
