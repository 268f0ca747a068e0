/*
 * Holds the steps forecasts run before printing: fetching the job record, reading its second date
 * and making sure the ephemeris covers the span. Each check shows its own message box and reports
 * failure through its return value, so a caller only has to stop.
 */
#include "reports/forecast/forecast_checks.h"

#include <cmath>
#include <string>

#include "common/chart_record.h"
#include "common/ephemeris_day.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

// A field read as a whole number; nothing for "1e300" or "5.5" (an empty field reads 0).
std::optional<int> WholeField(std::string_view record, ChartRecordField field) {
  const std::optional<double> value = ReadFiniteNumber(FieldText(record, field));
  // The limit keeps the cast to int in range.
  if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e6) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

// The returned function refers to state without copying it, so state must outlive it; the display
// is needed only while the forecast runs.
std::function<void(ProgressDisplay&)> RunOnProgressDisplay(SystemState& state, LongForecast forecast) {
  return [&state, forecast](ProgressDisplay& display) {
    forecast(state, [&display](int percent) { display.ShowProgress(percent); });
  };
}

std::optional<CalendarDate> ReadForecastDate(std::string_view record, ForecastDateParts parts) {
  namespace f = chart_record;
  const bool has_day = parts == ForecastDateParts::DayMonthYear;
  const bool has_month = parts != ForecastDateParts::Year;
  // A part the forecast does not use becomes 1 without its field being read, so junk there cannot
  // fail the check.
  const std::optional<int> day = has_day ? WholeField(record, f::kSecondDay) : 1;
  const std::optional<int> month = has_month ? WholeField(record, f::kSecondMonth) : 1;
  const std::optional<int> year = WholeField(record, f::kSecondYear);
  if (day && month && year && IsCalendarDate({*day, *month, *year})) return CalendarDate{*day, *month, *year};
  // The message is built from the stored text, year first with month and day put in front, because
  // a faulty field may have no number to show.
  std::string shown = TrimBlanks(FieldText(record, f::kSecondYear));
  if (has_month) shown = TrimBlanks(FieldText(record, f::kSecondMonth)) + "/" + shown;
  if (has_day) shown = TrimBlanks(FieldText(record, f::kSecondDay)) + "/" + shown;
  platform::MsgBox("Data della previsione non valida: " + shown + ".");
  return std::nullopt;
}

std::optional<std::string> ReadForecastRecord(platform::FileChannels& files, int number) {
  std::optional<std::string> record = ReadChartRecord(files, number);
  if (!record) platform::MsgBox("Manca il tema n. " + std::to_string(number) + " nel file \"fileci\".");
  return record;
}

bool EphemerisHoldsSpan(long first_day, long last_day) {
  const std::optional<long> missing = FirstMissingEphemerisDay(first_day, last_day);
  if (missing) platform::MsgBox(MissingEphemerisDayMessage(*missing));
  // This tests whether a day was found, not its value, so a missing day number 0 would count too.
  return !missing;
}

}  // namespace zephon
