/*
 * Turns the job state and its chart records into the ordered text lines of the title page.
 * ComposeTitlePage asks the `read` callback for its records, so it touches no file itself;
 * ReadTitleRecord is a reader over the job file that fits it. The program's dispatch kind decides
 * which records are read and how closely the lines stand. The title comes first, then a block per
 * subject, then, for a forecast, its period.
 */
#include "shell/title_page.h"

#include <array>

#include "common/chart_record.h"
#include "common/italian_names.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/program_table.h"
#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {
namespace {

std::string Text(std::string_view record, ChartRecordField field) {
  return std::string(FieldText(record, field));
}

// A field that gives no usable integer counts as 0, so a damaged number shows as 0 on the page and
// does not stop it.
int Number(std::string_view record, ChartRecordField field) {
  return FixToInt(FieldNumber(record, field)).value_or(0);
}

// The number forms of the title page.
std::string Led(int value) { return " " + std::to_string(value); }
std::string Bare(int value) { return std::to_string(value); }
// 5 gives "05" and 12 stays "12"; a negative value is left without padding.
std::string TwoDigits(int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

// Appends five lines, or six when the time flag is one of the two known. ComposeTitlePage sets its
// divisors with room for the longer form.
void AddSubjectBlock(std::vector<std::string>& lines, const TitleSubject& subject,
                     std::string_view opening) {
  lines.emplace_back(opening);
  lines.push_back(subject.name);
  lines.push_back("Nato/a a " + subject.birthplace);
  const std::string article = subject.day == 1 || subject.day == 8 ? "L'" : "Il";
  // Led brings its own leading blank, so none is written after the article or the strokes: 3, 5,
  // 1990 gives "Il 3 / 5 / 1990".
  lines.push_back(article + Led(subject.day) + " /" + Led(subject.month) + " /" + Led(subject.year));
  // Hour 9, minutes 5, seconds 0 give "Alle ore 9.05 00" and a closing double quote; the hour is
  // not padded.
  lines.push_back("Alle ore " + Bare(subject.hour) + "." + TwoDigits(subject.minutes) + " " +
                  TwoDigits(subject.seconds) + "\"");
  // Trimmed and put in capitals first, so a stored "s" counts as "S". A blank or other flag adds
  // no line.
  const std::string flag = UpperCase1252(TrimBlanks(subject.timeFlag));
  if (flag == "S") lines.emplace_back("(ora corretta estiva)");
  if (flag == "N") lines.emplace_back("(non domificato)");
}

// Without a subject the title is an empty string, which the caller still adds as the page's first
// line.
std::string ChartTitle(const std::optional<TitleSubject>& subject) {
  if (!subject) return {};
  switch (subject->chartKind) {
    case ChartKind::SolarReturn: return "Rivoluzione Solare " + Led(subject->secondYear);
    // The return's date comes from the second date of the record, not from the birth date.
    case ChartKind::LunarReturn:
      return "Rivoluzione Lunare del " + Led(subject->secondDay) + Led(subject->secondMonth) +
             Led(subject->secondYear);
    // Leaves the switch for the natal title below, which also serves as the fallback.
    case ChartKind::Natal: break;
  }
  return "Oroscopo di Nascita";
}

std::string ProgramTitle(const JobState& job, const std::optional<TitleSubject>& chart) {
  const ProgramTraits& program = TraitsOf(job.programCode);
  if (program.chartProgram) return ChartTitle(chart);
  // The long title needs a text of its own and at least four charts per subject; three still give
  // the plain title.
  if (!program.longGroupTitle.empty() && job.chartsPerSubject > 3) return std::string(program.longGroupTitle);
  return std::string(program.title);
}

// The record that starts the subject's group: the nearest one before the report whose
// second place is empty; the group's first record when none is.
std::optional<TitleSubject> SearchedGroupStart(const JobState& job, const TitleRecordReader& read) {
  // Looks back over at most four records, nearest first: with currentRecord 10 it tries 9, 8, 7,
  // 6. An unreadable record is passed over like one whose second place is filled.
  for (int number = job.currentRecord - 1; number >= job.currentRecord - 4; --number) {
    std::optional<TitleSubject> subject = read(number);
    if (subject && TrimBlanks(subject->secondPlace).empty()) return subject;
  }
  return read(job.currentRecord - job.chartsPerSubject);
}

// Works from the second date, where a forecast's record keeps its start. A period of None adds
// nothing.
void AddForecastPeriod(std::vector<std::string>& lines, TitlePeriod period, const TitleSubject& s) {
  switch (period) {
    case TitlePeriod::WholeMonth:
    // Both month periods share the first line; the whole month adds a second one.
    case TitlePeriod::FromMonth:
      lines.push_back("Previsioni da " + std::string(MonthName(s.secondMonth)) + " " + Led(s.secondYear));
      if (period == TitlePeriod::WholeMonth) lines.emplace_back("per tutto il mese");
      break;
    case TitlePeriod::YearFromDay:
      lines.push_back("Previsioni dal " + Led(s.secondDay) + " /" + Led(s.secondMonth) + " /" +
                      Led(s.secondYear));
      lines.emplace_back("per un anno");
      break;
    case TitlePeriod::WholeLifeYears:
      lines.push_back("Previsioni dal 1 / 1 /" + Led(s.secondYear));
      // The starting year is itself one of the years covered, hence the minus 1.
      lines.push_back("al 31 / 12 /" + Led(s.secondYear + kWholeLifeYears - 1));
      break;
    case TitlePeriod::Year:
      lines.push_back("Previsioni per l'anno" + Led(s.secondYear));
      break;
    case TitlePeriod::None:
      break;
  }
}

// The subject of a forecast: the group's first record, which the progress window has
// walked past (job.currentRecord stands after the group), or the one record of the step.
std::optional<TitleSubject> ForecastSubject(const JobState& job, const ProgramTraits& program,
                                            const TitleRecordReader& read) {
  // The search goes before the fixed step back, so a program marked for it does not depend on its
  // group size unless the search finds nothing.
  if (program.titleSearchesGroupStart) return SearchedGroupStart(job, read);
  // With three charts per subject and currentRecord at 7, the group is 4 to 6 and record 4 is
  // read.
  if (TakesChartGroups(program)) return read(job.currentRecord - program.chartsPerSubject);
  return read(job.currentRecord);
}

}  // namespace

std::optional<TitleSubject> TitleSubjectFromRecord(std::string_view record) {
  using namespace chart_record;
  // Checked before any field is cut out, so a short or overlong record gives nothing instead of a
  // half-filled subject.
  if (record.size() != kChartRecordLength) return std::nullopt;
  TitleSubject s;
  s.name = Text(record, kName);
  s.birthplace = Text(record, kBirthplace);
  s.timeFlag = Text(record, kTimeFlag);
  s.day = Number(record, kDay);
  s.month = Number(record, kMonth);
  s.year = Number(record, kYear);
  s.hour = Number(record, kHour);
  s.minutes = Number(record, kMinutes);
  s.seconds = Number(record, kSeconds);
  s.secondPlace = Text(record, kSecondPlace);
  s.secondDay = Number(record, kSecondDay);
  s.secondMonth = Number(record, kSecondMonth);
  s.secondYear = Number(record, kSecondYear);
  s.chartKind = ChartKindOfRecord(record);
  return s;
}

// Gives nothing both when the record cannot be read and when its length is wrong; callers need not
// tell the two apart.
std::optional<TitleSubject> ReadTitleRecord(platform::FileChannels& files, int number) {
  const std::optional<std::string> record = ReadChartRecord(files, number);
  if (!record) return std::nullopt;
  return TitleSubjectFromRecord(*record);
}

TitlePage ComposeTitlePage(const JobState& job, int title_record, const TitleRecordReader& read) {
  TitlePage page;
  const ProgramTraits& program = TraitsOf(job.programCode);
  const bool couple = program.dispatch == DispatchKind::CoupleReport;
  const bool forecast = program.dispatch == DispatchKind::Forecast;

  std::optional<TitleSubject> subject;
  if (couple) {
    // A couple's page can reach 13 lines, the title and two blocks of six; with the two empty
    // places above, that is 15 of 20.
    page.divisor = 20;
    page.linesBefore = 2;
  } else if (forecast) {
    // At most nine lines here: the title, a block of six and two for the period. The default
    // divisor of 9 serves the seven lines of a single subject.
    page.divisor = 11;
    subject = ForecastSubject(job, program, read);
  } else if (program.menu != MenuAction::Instructions) {
    // The instructions belong to no subject, whatever the job file still holds.
    subject = read(title_record);
  }

  // Added whatever was read, so the page has at least this one line, possibly empty.
  page.lines.push_back(ProgramTitle(job, subject));
  if (couple) {
    // The partners are the record before the current one and the current one. They are read
    // independently, so one that is unreadable drops its own block and leaves the other.
    if (auto first = read(job.currentRecord - 1)) AddSubjectBlock(page.lines, *first, "per");
    if (auto second = read(job.currentRecord)) AddSubjectBlock(page.lines, *second, "e per");
    return page;
  }
  if (!subject) return page;
  AddSubjectBlock(page.lines, *subject, "per");
  if (forecast) AddForecastPeriod(page.lines, program.titlePeriod, *subject);
  return page;
}

}  // namespace zephon
