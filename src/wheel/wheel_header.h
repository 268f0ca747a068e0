// The two header lines of a one-chart wheel, from its job record.
#pragma once

#include <string>

#include "common/chart_state.h"

namespace zephon {

// The subject's name for a natal chart; for a return "RS per " (solar) or "RL per "
// (lunar) + name + the return's Greenwich date, second place and time.
std::string ChartHeaderLine1(const std::string& record, const ReturnMoment& returnMoment);

// Birthplace, birth date and time with seconds, and a remark for summer time taken
// off (flag "S") or an unknown birth time (flag "N").
std::string ChartHeaderLine2(const std::string& record);

// The record's time flag, trimmed and in capitals.
std::string TimeFlag(const std::string& record);

}  // namespace zephon
