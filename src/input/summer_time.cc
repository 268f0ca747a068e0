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
    const bool missing = !platform::FileExists(kSummerTimeFileName);
    return {missing ? SummerTimeResult::TableMissing : SummerTimeResult::TableDamaged, TableProblem(*problem)};
  }
  const LegalTimeTable& table = std::get<LegalTimeTable>(read);
  if (const std::optional<std::string> uncovered = UncoveredYear(table, moment.year))
    return {SummerTimeResult::YearNotCovered, TableProblem(*uncovered)};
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

std::optional<BirthTimeTexts> TextsToCheckAgain(const SummerTimeCorrection& correction, const BirthTimeTexts& now) {
  const auto boxes = [](const BirthTimeTexts& t) {
    return std::array<const std::string*, 5>{&t.day, &t.month, &t.year, &t.hour, &t.minute};
  };
  BirthTimeTexts again = now;
  const auto typed = boxes(correction.typed), written = boxes(correction.written), current = boxes(now);
  const std::array<std::string*, 5> result{&again.day, &again.month, &again.year, &again.hour, &again.minute};
  bool changed = false;
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (*current[i] == *written[i])
      *result[i] = *typed[i];
    else
      changed = true;
  }
  if (!changed) return std::nullopt;
  return again;
}

}  // namespace zephon
