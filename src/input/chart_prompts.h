// The texts of the input window that depend on the chart being entered: the chart
// title (number and kind) and the prompt of the period that some programs ask with
// their natal charts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/chart_kind.h"
#include "common/job_state.h"
#include "common/program_table.h"

namespace zephon {

inline constexpr std::string_view kSolarReturnYearPrompt = "ANNO DELLA RIVOLUZIONE SOLARE  (AAAA)";
inline constexpr std::string_view kLunarReturnPeriodPrompt =
    "RICERCA PERIODO DELLA RIVOLUZIONE LUNARE DAL (GG,MM,AAAA)";
inline constexpr std::string_view kReturnPlacePrompt = "LOCALITA' DELLA RIVOLUZIONE  (MAX. 30 CAR.)";

// Charts are entered natal charts first, then solar returns, then lunar returns;
// nothing for a chart number beyond the counts.
std::optional<ChartKind> KindOfChart(const ChartCounts& counts, int chart_number);

// "OROSCOPO N. 3 (OROSCOPO NATALE)" and the like, with the blanks that pad each kind;
// a return of a program that enters returns in pairs shows its two record numbers.
std::string ChartTitle(ChartKind kind, int chart_number, int program_code);

// The period asked with a natal chart; nothing for the programs that ask none.
std::optional<PeriodPrompt> NatalPeriodPrompt(int program_code);

}  // namespace zephon
