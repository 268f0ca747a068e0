// The three kinds of chart: the one a job record asks for (ChartKindOfRecord in
// common/chart_record.h), and the one the input window collects next.
#pragma once

namespace zephon {

enum class ChartKind { Natal, SolarReturn, LunarReturn };

}  // namespace zephon
