/*
 * Checks a typed birth date and takes Italian summer time off the birth time, using a table read
 * from a file at each check. The texts become numbers, the date is validated, and only then is the
 * table consulted; the result carries either a refused field, a problem to tell, or the texts to
 * write back. TextsToCheckAgain serves the next round: it recovers what was typed from a corrected
 * screen, so that the hour is not taken off twice.
 */
#include "input/summer_time.h"

#include <array>
#include <variant>

#include "common/file_channels.h"
#include "common/legal_time_window.h"
#include "common/number_text.h"
#include "platform/files.h"

namespace zephon {
namespace {

// What keeps the table from serving, and what that means for the birth.
std::string TableProblem(std::string_view why) { return std::string(why) + ": l'ora legale non \xE8 stata tolta"; }

// `a` and `b` must be capitals: the offset added to them is what matches the small letters.
bool HoldsEither(std::string_view text, char a, char b) {
  for (char c : text)
    if (c == a || c == b || c == a + ('a' - 'A') || c == b + ('a' - 'A')) return true;
  return false;
}

}  // namespace

SummerTimeOutcome TakeOffItalianSummerTime(platform::FileChannels& files, BirthMoment& moment) {
  std::variant<LegalTimeTable, std::string> read =
      ReadLegalTimeTable(files, kSummerTimeChannel, kSummerTimeFileName, false);
  if (const std::string* problem = std::get_if<std::string>(&read)) {
    // The reader gives one text for any failure, so the file is looked for again to tell a missing
    // table from a damaged one.
    const bool missing = !platform::FileExists(kSummerTimeFileName);
    return {missing ? SummerTimeResult::TableMissing : SummerTimeResult::TableDamaged, TableProblem(*problem)};
  }
  const LegalTimeTable& table = std::get<LegalTimeTable>(read);
  if (const std::optional<std::string> uncovered = UncoveredYear(table, moment.year))
    return {SummerTimeResult::YearNotCovered, TableProblem(*uncovered)};
  // The time is looked up as hours.minutes, 12:30 as 12.30. `moment` changes only past this test.
  if (!FindLegalTimeWindow(table, moment.day, moment.month, moment.year, moment.hour + moment.minute / 100))
    return {SummerTimeResult::Outside, {}};
  TakeOffOneHour(moment);
  return {SummerTimeResult::TakenOff, {}};
}

MinutesLeftResult CheckBirthDateAndSummerTime(platform::FileChannels& files,
                                              const BirthTimeTexts& typed,
                                              std::string_view time_flag) {
  MinutesLeftResult result;
  for (const std::string* box : {&typed.day, &typed.month, &typed.year, &typed.hour, &typed.minute})
    if (box->empty()) return result;
  BirthMoment moment{ReadNumber(typed.day), ReadNumber(typed.month), ReadNumber(typed.year),
                     ReadNumber(typed.hour), ReadNumber(typed.minute)};
  result.refused_at = FindInvalidDateField(moment);
  // The date is judged even under a mark; only the subtraction is skipped.
  if (result.refused_at || HoldsEither(time_flag, 'S', 'N')) return result;

  const SummerTimeOutcome summer = TakeOffItalianSummerTime(files, moment);
  result.problem = summer.problem;
  // Outside summer time the texts are rewritten too, in the same two-digit patterns but without a
  // mark. A table problem leaves them as typed.
  if (summer.result == SummerTimeResult::TakenOff || summer.result == SummerTimeResult::Outside) {
    result.mark_summer_time = summer.result == SummerTimeResult::TakenOff;
    result.rewritten = BirthTimeTexts{
        FormatNumber(moment.day, "00"), FormatNumber(moment.month, "00"),
        FormatNumber(moment.year, "##00"), FormatNumber(moment.hour, "00"),
        FormatNumber(moment.minute, "00")};
  }
  return result;
}

std::optional<BirthTimeTexts> TextsToCheckAgain(const SummerTimeCorrection& correction, const BirthTimeTexts& now) {
  const BirthTimeTexts& typed = correction.typed;
  const BirthTimeTexts& written = correction.written;
  const bool date_as_written = now.day == written.day && now.month == written.month && now.year == written.year;
  const bool hour_as_written = now.hour == written.hour;
  const bool minute_as_written = now.minute == written.minute;
  // Nothing touched since the correction: the mark still holds.
  if (date_as_written && hour_as_written && minute_as_written) return std::nullopt;
  BirthTimeTexts again = now;
  // The hour taken off before midnight rolled the date back with it: the date goes back
  // to what was typed only together with the hour. Beside a date or an hour typed anew
  // it stays the date on the screen.
  if (date_as_written && hour_as_written) {
    again.day = typed.day;
    again.month = typed.month;
    again.year = typed.year;
  }
  if (hour_as_written) again.hour = typed.hour;
  if (minute_as_written) again.minute = typed.minute;
  return again;
}

}  // namespace zephon
