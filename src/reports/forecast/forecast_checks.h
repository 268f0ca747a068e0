// What every forecast shares before it prints: its progress callback and how a progress
// window runs it, the check of the record's second date and the check that "effe.dat"
// holds the whole span it walks.
// Each check tells the operator what is wrong in a message box and returns nothing;
// the forecast then prints nothing and the job goes on with the next subject.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/julian_day.h"
#include "common/progress_display.h"
#include "common/system_state.h"

namespace zephon {
namespace platform {
class FileChannels;
}

// Called with the percentage done (0 to 100) whenever a long forecast moves on; the
// shell shows it in the progress window and lets the user interface run.
using ForecastProgress = std::function<void(int percent)>;

// A forecast that the progress window runs: the report of the subject group at the
// job's current record, its progress told as it goes.
using LongForecast = void (*)(SystemState& state, const ForecastProgress& progress);
// `forecast` over `state` as the progress window runs it: each percentage it tells is
// shown on the window's display.
std::function<void(ProgressDisplay&)> RunOnProgressDisplay(SystemState& state, LongForecast forecast);

// Job record `number` of "fileci"; nothing, after telling the operator, when the file
// does not hold it.
std::optional<std::string> ReadForecastRecord(platform::FileChannels& files, int number);

// The parts of the record's second date a forecast reads.
enum class ForecastDateParts {
  DayMonthYear,  // one-day forecast, year agenda
  MonthYear,     // one-month and twelve/twenty-four-month forecasts (day taken as 1)
  Year,          // whole-life forecast, solar-return score (day and month taken as 1)
};

// The second date of a job record, when its parts name a calendar date (whole numbers,
// month 1-12, a day the month has, year 1-9999); otherwise the operator is told, with
// the date as stored ("Data della previsione non valida: 31/2/2010."), and nothing
// comes back, so that 31/2 is never read as 3/3.
std::optional<CalendarDate> ReadForecastDate(std::string_view record, ForecastDateParts parts);

// True when "effe.dat" holds every day from first_day to last_day (day numbers);
// otherwise the operator reads MissingEphemerisDayMessage of the first missing day.
bool EphemerisHoldsSpan(long first_day, long last_day);

}  // namespace zephon
