#include "input/summer_time.h"

#include <array>
#include <cmath>
#include <tuple>

#include "common/civil_date.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "platform/files.h"

namespace zephon {
namespace {

bool IsWholeBetween(double x, double low, double high) {
  return std::isfinite(x) && x == std::trunc(x) && x >= low && x <= high;
}

// A clock reading h.mm from 0.00 to 24.00.
bool IsClockTime(double hm) {
  if (!(hm >= 0 && hm <= 24)) return false;
  const double minutes = std::round((hm - std::trunc(hm)) * 100);
  return minutes < 60 && (hm < 24 || minutes == 0);
}

bool IsPlausible(const SummerTimeRule& r) {
  if (!IsWholeBetween(r.year, 1, 9999) || !IsWholeBetween(r.start_month, 1, 12) ||
      !IsWholeBetween(r.end_month, 1, 12))
    return false;
  const int year = static_cast<int>(r.year);
  return IsWholeBetween(r.start_day, 1, DaysInMonth(static_cast<int>(r.start_month), year)) &&
         IsWholeBetween(r.end_day, 1, DaysInMonth(static_cast<int>(r.end_month), year)) &&
         IsClockTime(r.start_time_hm) && IsClockTime(r.end_time_hm);
}

enum class EntryRead { Read, EndOfFile, Damaged };

EntryRead ReadEntry(platform::FileChannels& files, SummerTimeRule& rule) {
  std::array<double, 7> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<std::string> item = files.InputItem(kSummerTimeChannel);
    if (!item) return i == 0 ? EntryRead::EndOfFile : EntryRead::Damaged;
    values[i] = ReadNumber(*item);
  }
  rule = {values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
  return IsPlausible(rule) ? EntryRead::Read : EntryRead::Damaged;
}

std::string TableProblem(std::string_view what) {
  return "Il file " + std::string(kSummerTimeFileName) + " " + std::string(what) +
         ": l'ora legale non \xE8 stata tolta";
}

bool HoldsEither(std::string_view text, char a, char b) {
  for (char c : text)
    if (c == a || c == b || c == a + ('a' - 'A') || c == b + ('a' - 'A')) return true;
  return false;
}

}  // namespace

bool IsInsideSummerWindow(const SummerTimeRule& rule, const BirthMoment& m) {
  const double time_hm = m.hour + m.minute / 100;
  const auto moment = std::tie(m.month, m.day, time_hm);
  return std::tie(rule.start_month, rule.start_day, rule.start_time_hm) <= moment &&
         moment <= std::tie(rule.end_month, rule.end_day, rule.end_time_hm);
}

SummerTimeOutcome TakeOffItalianSummerTime(platform::FileChannels& files, BirthMoment& moment) {
  files.Close(kSummerTimeChannel);
  if (!platform::FileExists(kSummerTimeFileName))
    return {SummerTimeResult::TableMissing, TableProblem("manca")};
  files.Open(kSummerTimeChannel, kSummerTimeFileName, platform::OpenMode::Input);
  SummerTimeOutcome outcome;
  for (int entry = 1;; ++entry) {
    SummerTimeRule rule;
    const EntryRead read = ReadEntry(files, rule);
    if (read == EntryRead::EndOfFile) {
      outcome = {SummerTimeResult::PastTable, {}};
      break;
    }
    if (read == EntryRead::Damaged) {
      outcome = {SummerTimeResult::TableDamaged,
                 TableProblem("\xE8 danneggiato alla voce " + std::to_string(entry))};
      break;
    }
    if (rule.year > moment.year) {
      outcome = {SummerTimeResult::Outside, {}};
      break;
    }
    if (rule.year == moment.year && IsInsideSummerWindow(rule, moment)) {
      TakeOffOneHour(moment);
      outcome = {SummerTimeResult::TakenOff, {}};
      break;
    }
  }
  files.Close(kSummerTimeChannel);
  return outcome;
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
  if (result.refused_at || HoldsEither(time_flag, 'S', 'N')) return result;

  const SummerTimeOutcome summer = TakeOffItalianSummerTime(files, moment);
  result.problem = summer.problem;
  if (summer.result == SummerTimeResult::TakenOff || summer.result == SummerTimeResult::Outside) {
    result.mark_summer_time = summer.result == SummerTimeResult::TakenOff;
    result.rewritten = BirthTimeTexts{
        FormatNumber(moment.day, "00"), FormatNumber(moment.month, "00"),
        FormatNumber(moment.year, "##00"), FormatNumber(moment.hour, "00"),
        FormatNumber(moment.minute, "00")};
  }
  return result;
}

}  // namespace zephon
