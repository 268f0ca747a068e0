// Italian summer time: the table "LEGALI.ITA" and the step that turns a birth time typed
// in summer time into standard time.
//
// "LEGALI.ITA" (text, read item by item: values separated by commas or line ends), one
// entry of seven values per window, entries in ascending order of year:
//   year, start day, start month, start time, end day, end month, end time
// Times are local wall-clock times written h.mm and compared as hours + minutes / 100.
// Both the start and the end minute lie inside the window. A year may have several
// entries, or none. The file comes with the program (data/LEGALI.ITA).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input/birth_date.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

struct SummerTimeRule {
  double year = 0;
  double start_day = 0;
  double start_month = 0;
  double start_time_hm = 0;  // hours.minutes of the local clock
  double end_day = 0;
  double end_month = 0;
  double end_time_hm = 0;
};

// True when the date and time of `moment` lie between the rule's start and end,
// both included (the year is not compared).
bool IsInsideSummerWindow(const SummerTimeRule& rule, const BirthMoment& moment);

enum class SummerTimeResult {
  TakenOff,     // inside a window of its year: one hour off, flag "S"
  Outside,      // a later year's entry was met first: no window holds the moment
  PastTable,    // the table ends before the moment's year: nothing to rewrite
  TableMissing, // "LEGALI.ITA" cannot be read: nothing changed
  TableDamaged, // an entry is not a plausible window: nothing changed
};

struct SummerTimeOutcome {
  SummerTimeResult result = SummerTimeResult::PastTable;
  std::string problem;  // the Italian message for TableMissing and TableDamaged
};

// Looks the moment up in "LEGALI.ITA" (on its channel) and takes one hour off inside a
// window. The moment's date must have passed FindInvalidDateField.
SummerTimeOutcome TakeOffItalianSummerTime(platform::FileChannels& files, BirthMoment& moment);

// What leaving the minutes box does with the birth date and time.
struct BirthTimeTexts {
  std::string day, month, year, hour, minute;
};

struct MinutesLeftResult {
  std::optional<DateField> refused_at;  // show DateRefusal and focus this field
  std::optional<BirthTimeTexts> rewritten;  // new texts of the five boxes
  bool mark_summer_time = false;            // set the time flag to "S"
  std::string problem;                      // a message about the table, if any
};

// The date check, then, unless `time_flag` already holds "S" or "N", the summer-time
// step. Both need all five boxes filled: while one is empty nothing is checked or
// rewritten (the acceptance of the chart refuses the empty box later).
MinutesLeftResult CheckBirthDateAndSummerTime(platform::FileChannels& files,
                                              const BirthTimeTexts& typed,
                                              std::string_view time_flag);

}  // namespace zephon
