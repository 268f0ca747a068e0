// How many charts a program handles: the questions the count dialog shows for each
// program, and the rules that turn the answers into the job's chart counts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/job_state.h"

namespace zephon {

inline constexpr int kCountRows = 3;  // natal charts, solar returns, lunar returns
inline constexpr int kMaxChartsBeforeDoubling = 100;

inline constexpr std::array<std::string_view, kCountRows> kCountQuestions = {
    "Quanti oroscopi vuoi ?", "Quante rivoluzioni solari vuoi ?",
    "Quante rivoluzioni lunari vuoi ?"};

struct CountQuestions {
  std::array<bool, kCountRows> shown{};
  std::array<std::string_view, kCountRows> texts = kCountQuestions;
};

// The rows and texts of the dialog for `program_code`.
CountQuestions QuestionsForProgram(int program_code);

// Applies the program's rules to the three answers (the texts of the boxes; a hidden
// box is empty). On success sets `counts` and `job.currentRecord` and returns nothing;
// otherwise returns the message of the refusal, the counts left as far as the rules got.
std::optional<std::string> AcceptChartCounts(int program_code,
                                             const std::array<std::string, kCountRows>& answers,
                                             ChartCounts& counts, JobState& job);

}  // namespace zephon
