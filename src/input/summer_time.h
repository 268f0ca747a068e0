// Italian summer time: the table "LEGALI.ITA" (its windows of seven values, no zone:
// common/legal_time_window.h) and the step that turns a birth time typed in summer time
// into standard time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input/birth_date.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

enum class SummerTimeResult {
  TakenOff,        // inside a window of its year: one hour off, flag "S"
  Outside,         // no window holds the moment
  YearNotCovered,  // the table ends before the moment's year: nothing changed
  TableMissing,    // "LEGALI.ITA" cannot be read: nothing changed
  TableDamaged,    // an entry is not a plausible window: nothing changed
};

struct SummerTimeOutcome {
  SummerTimeResult result = SummerTimeResult::Outside;
  // The Italian message, naming the file and its line, when nothing changed for a fault
  // of the table (YearNotCovered, TableMissing, TableDamaged).
  std::string problem;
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

// An hour the summer-time step took off: the five boxes as typed and as it wrote them.
// The window keeps it while the step's own mark "S" stands, so that a date or time
// corrected afterwards is checked again rather than kept under a stale mark.
struct SummerTimeCorrection {
  BirthTimeTexts typed;
  BirthTimeTexts written;
};

// The boxes to check again once the operator has changed some of them under the step's
// mark: a box typed anew keeps its text; the hour and the minutes still holding what the
// step wrote give back what was typed there (so no hour is ever taken off twice), and so
// does the date, but only while the hour does too: beside a date or an hour typed anew
// the date stays as the screen shows it (after 20/07 0:30 became 19/07 23:30, the hour
// typed again as 22 means 22:30 of 19/07). Nothing when no box changed.
std::optional<BirthTimeTexts> TextsToCheckAgain(const SummerTimeCorrection& correction, const BirthTimeTexts& now);

}  // namespace zephon
