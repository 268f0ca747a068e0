// One job record as the chart engine reads it, and the kind of chart it asks for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/job_state.h"

namespace zephon {

enum ChartMode { ChartModeNatal = 0, ChartModeSolarReturn = 1, ChartModeLunarReturn = 2 };

struct ChartJob {
  std::string name;        // 32 characters as stored
  std::string birthplace;  // 30 characters
  std::string timeFlag;    // 1 character
  std::string secondPlace; // 30 characters
  double day = 0, month = 0, year = 0;
  double hour = 0, minutes = 0, seconds = 0;  // local clock as typed
  double zone_hm = 0, longitude_hms = 0, latitude_dm = 0;
  double secondDay = 0, secondMonth = 0, secondYear = 0;
  double secondZone_hm = 0, secondLongitude_hms = 0, secondLatitude_dm = 0;

  bool TimeUnknown() const;  // flag "N", either case
  bool SummerTime() const;   // flag "S", either case
};

// The record's fields. Nothing when a number is too large for a double ("1e999"), does
// not fit its field written out plainly ("1e300"), the birth month is not 1 to 12, or a
// time or a place lies outside its range (IsWithinItsRange): a hand-made "fileci"
// cannot chart an hour 99 or a latitude 95 either.
std::optional<ChartJob> ParseChartJob(std::string_view record);

// A whole number from 1 to 12.
bool IsMonthNumber(double month);

// By the program's returnFields trait (common/program_table.h) and the record's second date.
ChartMode ChooseChartMode(const ChartJob& job, const JobState& state);

}  // namespace zephon
