// The two header lines of a one-chart wheel, from its job record.
#pragma once

#include <string>

#include "common/chart_record.h"
#include "common/chart_state.h"

namespace zephon {

// The subject's name for a natal chart; for a return "RS per " (solar) or "RL per "
// (lunar) + name + the return's Greenwich date, second place and time.
std::string ChartHeaderLine1(const std::string& record, const ReturnMoment& returnMoment);

// How the time flag is remarked on: " (ora corretta estiva)" / " (non domificato)",
// or the short " (estiva)" / " (non dom.)".
enum class TimeRemark { Long, Short };

// Birthplace, birth date and time with seconds, and a remark for summer time taken
// off (flag "S") or an unknown birth time (flag "N").
std::string ChartHeaderLine2(const std::string& record, TimeRemark remark = TimeRemark::Long);

// The birth time as the headers write it: " 9.05 03" followed by a double quote.
std::string BirthTimeText(const std::string& record);

// The remark on the record's time flag; empty for any flag but "S" and "N".
std::string TimeFlagRemark(const std::string& record, TimeRemark remark);

// A text field of the record without its trailing blanks.
std::string TrimmedField(const std::string& record, ChartRecordField field);

// The record's time flag, trimmed and in capitals.
std::string TimeFlag(const std::string& record);

}  // namespace zephon
