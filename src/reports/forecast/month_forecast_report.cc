/*
 * Prepares the one-month forecast and runs it from start to end. The chart set and month are
 * checked first, so a failed check ends the run before a line is printed. The ephemeris is then
 * read once into a table of days, from which the house stays and aspect periods are worked out.
 * One MonthForecast carries state between the printing steps: the aspect scans and the first lunar
 * section leave results in it that later steps read, so the order must be kept.
 */
#include "reports/forecast/month_forecast_report.h"

#include <optional>
#include <string>
#include <vector>

#include "common/civil_date.h"
#include "common/ephemeris_day.h"
#include "common/file_channels.h"
#include "common/italian_names.h"
#include "common/text_case.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

// Must list each name the printing steps put together, since these are loaded in advance: "Sole"
// gives SoleCASA.30 and SoleASP.30, "ASC" gives ASCPRI.30.
std::vector<std::string> MonthLibraryNames() {
  std::vector<std::string> names = {"premessa.30", "prologo.30"};
  for (std::string_view body : {"Sole", "Luna", "Merc", "Vene", "Mart", "Giov"}) {
    names.push_back(std::string(body) + "CASA.30");
    names.push_back(std::string(body) + "ASP.30");
  }
  for (std::string_view name : {"ASCERIV.30", "SOLERIV.30", "stelcasa.30"}) names.emplace_back(name);
  for (std::string_view prefix : {"ASC", "SOL"})
    for (std::string_view suffix : {"PRI.30", "SEC.30", "SES.30", "DEC.30", "DOD.30"})
      names.push_back(std::string(prefix) + std::string(suffix));
  return names;
}

struct MonthInputs {
  GrafoChartSet set;
  CalendarDate start;
  int length = 0;
  long firstDay = 0;
};

std::optional<MonthInputs> GatherInputs(SystemState& state) {
  const ExchangeSetResult reading = ReadChartExchangeSet(state.files, ExchangeSetReading::MonthReading);
  if (!reading.ok()) {
    platform::MsgBox(reading.error);
    return std::nullopt;
  }
  MonthInputs inputs;
  inputs.set = reading.set;
  const std::optional<CalendarDate> start = ForecastStartOfChartSet(inputs.set);
  if (!start) return std::nullopt;
  inputs.start = *start;
  // The dates are read here only to be checked; the later casts of a return's day, month and year
  // to int rely on their being whole.
  for (int chart = 2; chart <= kMonthForecastCharts; ++chart)
    if (!ReturnDateOfChart(inputs.set, chart)) return std::nullopt;
  inputs.length = MonthLength(start->month, start->year);
  inputs.firstDay = DayNumberFromDate(1, start->month, start->year);
  // The span includes the first day of the next month, as the table needs one row more than the
  // month has days: 32 for March.
  if (!EphemerisHoldsSpan(inputs.firstDay, inputs.firstDay + inputs.length)) return std::nullopt;
  return inputs;
}

void WriteHead(MonthForecast& forecast, const CalendarDate& start) {
  const ForecastOutput& out = forecast.out;
  out.Line("BX,FY & KTV SOFT ");
  out.Line();
  out.Line(CentredLine("IL TUO PROSSIMO MESE"));
  out.Line();
  out.Line(CentredLine("ANALISI PER " + UpperCase1252(MonthName(start.month)) + NumberItemText(start.year)));
  out.Line();
  out.Line(CentredLine("P R E M E S S A"));
  PrintMonthParagraph(forecast, "premessa.30", 1);
  out.Line();
  PrintMonthParagraph(forecast, "prologo.30", 1);
  out.Line();
}

}  // namespace

int MonthLength(int month, int year) { return MonthDays(month, IsLeapYearWithoutCenturyRule(year)); }

MonthDayTable FillMonthDayTable(const GrafoChartSet& set, long first_day, int length, EphemerisReader& ephemeris,
                                const ForecastProgress& progress) {
  MonthDayTable table;
  for (long t = first_day; t <= first_day + length; ++t) {
    if (progress) progress(static_cast<int>(100 * (t - first_day) / length));
    // A day without a record gets a default one, which keeps day r at index r - 1.
    const EphemerisDay day = ephemeris.Read(t).value_or(EphemerisDay{});
    MonthDayRow row;
    row.date = DateFromDayNumber(static_cast<double>(t));
    for (std::size_t b = 1; b <= kMonthTransitBodies; ++b) {
      row.longitude_deg[b] = day.longitude_deg[b];
      row.natalHouse[b] = HouseOfLongitude(day.longitude_deg[b], set.grafoCusps[1]);
    }
    table.push_back(row);
  }
  return table;
}

void PrintMonthParagraph(MonthForecast& forecast, std::string_view library, int number) {
  ParagraphPrinter(forecast.out.files, kReportChannel, forecast.out.libraries).Print(library, number);
  // The flag is cleared on first use, so the line follows just one paragraph: with a second return
  // on day 2 or 3, prologue paragraph 2 and not paragraph 3.
  if (forecast.shortStayPending) {
    forecast.out.Line("non dura che " + NumberItemText(forecast.secondReturnDay) + "giorni");
    forecast.shortStayPending = false;
  }
  forecast.out.Line();
}

void WriteMonthForecastReport(SystemState& state, const ForecastProgress& progress) {
  std::optional<MonthInputs> inputs = GatherInputs(state);
  if (!inputs) return;
  const std::vector<std::string> library_names = MonthLibraryNames();
  ReportLibraries libraries = LoadForecastLibraries(library_names);
  PlaceExchangeChartPoints(inputs->set, kMonthForecastCharts);
  EphemerisReader ephemeris(state.files);
  const MonthDayTable table = FillMonthDayTable(inputs->set, inputs->firstDay, inputs->length, ephemeris, progress);
  ephemeris.Close();

  // Holds references to the libraries, chart set and table, so these locals must outlive it.
  MonthForecast month{{state.files, libraries}, inputs->set, table, inputs->length,
                      static_cast<int>(inputs->set.grafoDay[3])};
  WriteHead(month, inputs->start);
  for (int body = 1; body <= kMonthTransitBodies; ++body) {
    WriteHouseStays(month, body);
    WriteAspectPeriods(month, body);
  }
  // Section 1 sets prologueChoice and section 2 picks its prologue by it: a second return on day 5
  // gives choice 2, then paragraph 6.
  WriteLunarReturnSection(month, 1);
  WriteLunarReturnSection(month, 2);
}

}  // namespace zephon
