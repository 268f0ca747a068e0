/*
 * Turns one subject's exchanged charts into the printed twelve or twenty-four-month forecast. The
 * inputs are gathered and checked first, so a refused subject ends the run before the first line
 * is printed. Then one table of daily transits is filled, saved and shared by the later parts
 * through YearForecast. The body sections read that table and leave marks for the solar returns,
 * so they have to run before the return sections, which choose their combination paragraphs by
 * those marks. The summary goes back to the day table alone, and the closing text ends the report.
 */
#include "reports/forecast/year_forecast_report.h"

#include <optional>
#include <string>
#include <vector>

#include "common/ephemeris_day.h"
#include "common/file_channels.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

constexpr std::string_view kCreditLine = "BX & KTV SOFT ";
// The twelve-month report opens with "premess1.730" and closes with "prevfina.730"; the
// twenty-four-month report the other way round (one file, whatever the case).
constexpr std::string_view kTwelveMonthLibrary = "premess1.730";
constexpr std::string_view kTwentyFourMonthLibrary = "prevfina.730";
constexpr std::string_view kTwentyFourMonthClosing = "PREMESS1.730";

// These names have to agree with the ones the sections put together from body prefix and ending; a
// paragraph from a new library needs its name added here too.
std::vector<std::string> YearLibraryNames() {
  std::vector<std::string> names = {std::string(kTwelveMonthLibrary), std::string(kTwentyFourMonthLibrary)};
  // Four prefixes here against six below, because house stays are written for bodies 1 to 4 and
  // aspect periods for all six.
  for (std::string_view prefix : {"Mar", "Gio", "Sat", "Ura"}) names.push_back(std::string(prefix) + "CASE.730");
  for (std::string_view prefix : {"Mar", "Gio", "Sat", "Ura", "Net", "Plu"})
    for (std::string_view ending : {"CO.730", "CA.730", "BA.730"}) names.push_back(std::string(prefix) + std::string(ending));
  for (std::string_view name : {"SOLCASRS.730", "ASCCASRS.730", "stecase.730", "COMBIN.730", "COMBIN2.730"})
    names.emplace_back(name);
  return names;
}

// The subject's charts and period, checked; nothing, after telling the operator, when
// anything is wrong.
struct YearInputs {
  GrafoChartSet set;
  int years = 0;
  CalendarDate start;
  long firstDay = 0;
  // Indexed by chart number; entries 0 and 1 stay 0, since chart 1 is the natal chart and has no
  // return date.
  std::array<long, kExchangeSetCharts + 1> returnDays{};
};

std::optional<YearInputs> GatherInputs(SystemState& state) {
  const ExchangeSetResult reading = ReadChartExchangeSet(state.files, ExchangeSetReading::YearReading);
  if (!reading.ok()) {
    platform::MsgBox(reading.error);
    return std::nullopt;
  }
  YearInputs inputs;
  inputs.set = reading.set;
  inputs.years = reading.yearCount;
  const std::optional<CalendarDate> start = ForecastStartOfChartSet(inputs.set);
  if (!start) return std::nullopt;
  inputs.start = *start;
  // One year needs returns 2 and 3, two years 2 to 4: the period opened by the last return runs to
  // the end of the forecast.
  for (int chart = 2; chart <= inputs.years + 2; ++chart) {
    const std::optional<CalendarDate> date = ReturnDateOfChart(inputs.set, chart);
    if (!date) return std::nullopt;
    inputs.returnDays[static_cast<std::size_t>(chart)] = DayNumberFromDate(date->day, date->month, date->year);
  }
  // The walk begins on the 1st whatever day the start date carries.
  inputs.firstDay = DayNumberFromDate(1, start->month, start->year);
  // The last day is included, hence the - 1: one year ends at firstDay + 364.
  if (!EphemerisHoldsSpan(inputs.firstDay, inputs.firstDay + kYearForecastDaysPerYear * inputs.years - 1))
    return std::nullopt;
  return inputs;
}

void WriteHead(const ForecastOutput& out, int years, const CalendarDate& start) {
  out.Line(kCreditLine);
  out.Line();
  out.Line(years == 1 ? "I TUOI PROSSIMI 12 MESI" : "I TUOI PROSSIMI 24 MESI");
  out.Line();
  out.Line(CentredLine("DAL " + ShortDateText(start) + " AL " +
                       ShortDateText({start.day, start.month, start.year + years})));
  out.Line();
  out.Line(CentredLine("P R E M E S S A"));
  PrintYearParagraph(out, years == 1 ? kTwelveMonthLibrary : kTwentyFourMonthLibrary, 1);
  out.Line();
  out.Line(CentredLine("INIZIO DELL'ANALISI PREVISIONALE"));
  out.Line();
}

// Takes paragraph 2 of the library that did not open the report, while WriteHead takes paragraph 1
// of the other.
void WriteTail(const ForecastOutput& out, int years) {
  out.Line();
  PrintYearParagraph(out, years == 1 ? kTwentyFourMonthLibrary : kTwentyFourMonthClosing, 2);
  out.Line();
  out.Line(kCreditLine);
}

}  // namespace

void PrintYearParagraph(const ForecastOutput& out, std::string_view library, int number, CombinationMode mode,
                        int ascendant_house, int sun_house) {
  ParagraphPrinterOptions options;
  options.empty_line_after_request = true;
  if (mode != CombinationMode::None) options.empty_line_after_line = 2;
  if (mode == CombinationMode::ReturnHouses) {
    options.line_hook = [ascendant_house, sun_house](int line_in_paragraph, std::string& line) {
      if (line_in_paragraph == 2) line = "E ASCENDENTE DI RIVOLUZIONE IN CASA " + NumberItemText(ascendant_house);
      if (line_in_paragraph == 3) line = "E SOLE DI RIVOLUZIONE IN CASA " + NumberItemText(sun_house);
    };
  }
  ParagraphPrinter(out.files, kReportChannel, out.libraries, std::move(options)).Print(library, number);
}

void WriteYearForecastReport(SystemState& state, const ForecastProgress& progress) {
  // An earlier subject's table must not pass for this one's when this one is refused.
  DeleteTransitDayTable(state.files);
  std::optional<YearInputs> inputs = GatherInputs(state);
  if (!inputs) return;
  const std::vector<std::string> library_names = YearLibraryNames();
  ReportLibraries libraries = LoadForecastLibraries(library_names);
  const ForecastOutput out{state.files, libraries};
  const int years = inputs->years;

  WriteHead(out, years, inputs->start);
  // Has to come before the table is filled and the return sections are written, as both work from
  // this set. The count takes in the natal chart: 3 charts for one year, 4 for two.
  PlaceExchangeChartPoints(inputs->set, years + 2);
  EphemerisReader ephemeris(state.files);
  const TransitDayTable table =
      FillTransitDayTable(inputs->set, inputs->firstDay, kYearForecastDaysPerYear * years, ephemeris, progress);
  ephemeris.Close();
  WriteTransitDayTable(state.files, table);

  // YearForecast keeps references to the set and the table, so inputs and table must outlive it.
  // The marks start empty.
  YearForecast forecast{out, inputs->set, years, inputs->firstDay, table, inputs->returnDays, {}, progress};
  for (int body = 1; body <= kTransitBodies; ++body) {
    if (body <= 4) WriteYearHouseStays(forecast, body);
    WriteYearAspectPeriods(forecast, body);
  }
  for (int chart = 2; chart <= years + 2; ++chart) WriteSolarReturnSection(forecast, chart);
  WriteAccumulationSummary(out, table);
  WriteTail(out, years);
}

}  // namespace zephon
