/*
 * Prints one record's year agenda in two stages: the inputs are gathered and checked first, then
 * the text goes out line by line. The inputs carry the start date, the first and last day numbers
 * and the natal chart to the scan, which builds one string per day from a date head, category
 * codes and Moon slots. The section printers work from those strings alone, so the scan has to
 * finish before the first section.
 */
#include "reports/forecast/agenda_report.h"

#include <cmath>
#include <optional>
#include <vector>

#include "common/chart_exchange_set.h"
#include "common/civil_date.h"
#include "common/file_channels.h"
#include "platform/dialogs.h"
#include "reports/forecast/agenda_days.h"
#include "reports/forecast/agenda_sections.h"

namespace zephon {
namespace {

constexpr int kCentreColumn = 33;

struct AgendaInputs {
  CalendarDate start;
  long firstDay = 0, lastDay = 0;
  AgendaNatal natal{};
};

// Each step returns at once on a fault the operator has already been told of, so the caller needs
// no message of its own.
std::optional<AgendaInputs> GatherInputs(SystemState& state) {
  const std::optional<std::string> record = ReadForecastRecord(state.files, state.job.currentRecord);
  if (!record) return std::nullopt;
  const std::optional<CalendarDate> start = ReadForecastDate(*record, ForecastDateParts::DayMonthYear);
  if (!start) return std::nullopt;
  const ExchangeSetResult reading = ReadFirstExchangeChart(state.files, FirstChartReading::AgendaReading);
  if (!reading.ok()) {
    platform::MsgBox(reading.error);
    return std::nullopt;
  }
  AgendaInputs inputs{*start, DayNumberFromDate(start->day, start->month, start->year), AgendaLastDay(*start),
                      reading.set.grafoNatal};
  if (!EphemerisHoldsSpan(inputs.firstDay, inputs.lastDay)) return std::nullopt;
  return inputs;
}

void PrintAgendaPreamble(const AgendaLineSink& print) {
  print("");
  for (std::string_view line : kAgendaPreamble) print(line);
}

void PrintAgendaHeading(const AgendaInputs& inputs, const AgendaLineSink& print) {
  print(kAgendaCreditLine);
  print("");
  print(CentredAgendaLine(kAgendaTitle));
  print("");
  print(CentredAgendaLine(AgendaPeriodLine(inputs.start, DateFromDayNumber(static_cast<double>(inputs.lastDay)))));
  print("");
  print(CentredAgendaLine(kAgendaPreambleTitle));
  PrintAgendaPreamble(print);
  print("");
}

std::vector<std::string> ScanAgendaDays(SystemState& state, const AgendaInputs& inputs,
                                        const ForecastProgress& progress) {
  std::vector<std::string> days;
  const long offset = inputs.lastDay - inputs.firstDay;  // D
  EphemerisReader ephemeris(state.files);
  for (long j = inputs.firstDay; j <= inputs.lastDay; ++j) {
    const long n = j - inputs.firstDay + 1;
    // The divisor is 364 or 365, one less than the number of days, so it is never zero; the last
    // day gives 100 * 365 / 364 = 100 in whole numbers and stays within 100.
    if (progress) progress(static_cast<int>(100 * n / offset));
    // This reference points into the vector and is good only until the next emplace_back.
    std::string& day_string = days.emplace_back(AgendaDateHead(DateFromDayNumber(static_cast<double>(j))));
    day_string.reserve(kAgendaDayLength);
    // The whole period was checked: every day is there.
    const EphemerisDay day = ephemeris.Read(j).value_or(EphemerisDay{});
    // The sections read the strings by fixed positions, so the category codes must go in before
    // the Moon slots.
    ScoreAgendaDay(day_string, day, inputs.natal);
    AppendAgendaMoonSlots(day_string, j, day[EphemerisBody::Sun]);
  }
  ephemeris.Close();
  return days;
}

}  // namespace

std::string CentredAgendaLine(std::string_view text) {
  const double blanks = std::nearbyint(kCentreColumn - static_cast<double>(text.size()) / 2);  // half to even
  // A text of 68 characters gives -1; the clamp turns that into no blanks, since a negative double
  // cannot be converted to size_t.
  return std::string(static_cast<std::size_t>(std::max(0.0, blanks)), ' ') + std::string(text);
}

long AgendaLastDay(const CalendarDate& start) {
  // A start on 5/6/2011 finds 2012 leap, adds 365 and closes on 4/6/2012; a start on 5/6/2010 adds
  // 364 and closes on 4/6/2011.
  const bool one_more = start.month > 2 && IsLeapYearWithoutCenturyRule(start.year + 1);
  return DayNumberFromDate(start.day, start.month, start.year) + (one_more ? 365 : 364);
}

std::string AgendaPeriodLine(const CalendarDate& from, const CalendarDate& to) {
  auto date = [](const CalendarDate& d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
  };
  return "DAL " + date(from) + " AL " + date(to);
}

void WriteAgendaReport(SystemState& state, const ForecastProgress& progress) {
  const std::optional<AgendaInputs> inputs = GatherInputs(state);
  if (!inputs) return;
  const AgendaLineSink print = [&state](std::string_view line) { state.files.PrintLine(kReportChannel, line); };
  PrintAgendaHeading(*inputs, print);
  const std::vector<std::string> days = ScanAgendaDays(state, *inputs, progress);
  PrintAgendaCategorySections(days, print);
  PrintAgendaHairSections(days, print);
  PrintAgendaSurgerySections(days, print);
  FinishAgendaReport(print);
}

}  // namespace zephon
