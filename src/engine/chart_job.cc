/*
 * Turns a job record of fixed fields into numbers and text, and decides which kind of chart it
 * asks for. ParseChartJob gives back a complete job or nothing, so ChooseChartMode and the code
 * after it can rely on finite numbers and a whole month. The program's traits come first in that
 * choice; the record's second date counts where they say it is read.
 */
#include "engine/chart_job.h"


#include "common/chart_record.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "common/text_case.h"

namespace zephon {
// The range is tested first, so the cast sees no value that an int cannot hold. A NaN fails the
// first comparison, and 6.5 fails the last.
bool IsMonthNumber(double month) { return month >= 1 && month <= 12 && month == static_cast<int>(month); }

bool ChartJob::TimeUnknown() const { return UpperCase1252(TrimBlanks(timeFlag)) == "N"; }
bool ChartJob::SummerTime() const { return UpperCase1252(TrimBlanks(timeFlag)) == "S"; }

std::optional<ChartJob> ParseChartJob(std::string_view record) {
  namespace f = chart_record;
  ChartJob job;
  job.name = std::string(FieldText(record, f::kName));
  job.birthplace = std::string(FieldText(record, f::kBirthplace));
  job.timeFlag = std::string(FieldText(record, f::kTimeFlag));
  job.secondPlace = std::string(FieldText(record, f::kSecondPlace));
  struct NumericField {
    ChartRecordField field;
    double* target;
  };
  const NumericField numbers[] = {
      {f::kDay, &job.day},
      {f::kMonth, &job.month},
      {f::kYear, &job.year},
      {f::kHour, &job.hour},
      {f::kMinutes, &job.minutes},
      {f::kSeconds, &job.seconds},
      {f::kZone, &job.zone_hm},
      {f::kLongitude, &job.longitude_hms},
      {f::kLatitude, &job.latitude_dm},
      {f::kSecondDay, &job.secondDay},
      {f::kSecondMonth, &job.secondMonth},
      {f::kSecondYear, &job.secondYear},
      {f::kSecondZone, &job.secondZone_hm},
      {f::kSecondLongitude, &job.secondLongitude_hms},
      {f::kSecondLatitude, &job.secondLatitude_dm},
  };
  for (const NumericField& n : numbers) {
    const std::optional<double> value = ReadFiniteNumber(FieldText(record, n.field));
    // One bad number refuses the whole record, and the partly filled job is dropped with it.
    if (!value || !FitsField(*value, n.field)) return std::nullopt;
    *n.target = *value;
  }
  if (!IsMonthNumber(job.month)) return std::nullopt;
  using V = TimeOrPlaceValue;
  // The second place is held to the same ranges as the birthplace, whatever the chart's kind: a
  // bad second latitude refuses a natal job too.
  const std::pair<V, double> time_and_places[] = {
      {V::Hour, job.hour},           {V::Minutes, job.minutes},
      {V::Seconds, job.seconds},     {V::Zone, job.zone_hm},
      {V::Longitude, job.longitude_hms}, {V::Latitude, job.latitude_dm},
      {V::Zone, job.secondZone_hm},  {V::Longitude, job.secondLongitude_hms},
      {V::Latitude, job.secondLatitude_dm},
  };
  for (const auto& [what, value] : time_and_places)
    if (!IsWithinItsRange(what, value)) return std::nullopt;
  return job;
}

ChartMode ChooseChartMode(const ChartJob& job, const JobState& state) {
  // For the two group programs the position in the run decides, not the record's date: chart 1 is
  // natal, and charts 2, 3 and on are returns.
  switch (TraitsOf(state.programCode).returnFields) {
    case ReturnFields::Read: break;
    case ReturnFields::Ignored: return ChartModeNatal;
    case ReturnFields::GroupLunarReturns: return state.chartOrdinal == 1 ? ChartModeNatal : ChartModeLunarReturn;
    case ReturnFields::GroupSolarReturns: return state.chartOrdinal == 1 ? ChartModeNatal : ChartModeSolarReturn;
  }
  // The day is tested before the year, because a date with both must count as a lunar return: day
  // 12 with year 1990 is lunar, year 1990 with day 0 is solar.
  if (job.secondDay != 0) return ChartModeLunarReturn;
  if (job.secondYear != 0) return ChartModeSolarReturn;
  return ChartModeNatal;
}

}  // namespace zephon
