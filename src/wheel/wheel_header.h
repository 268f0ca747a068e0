// The two header lines of a one-chart wheel, from its job record.
#pragma once

#include <string>
#include <string_view>

#include "common/chart_state.h"

namespace zephon {

// The subject's name for a natal chart; for a return "RS per " (solar) or "RL per "
// (lunar) + name + " calcolata " + its ReturnLine.
std::string ChartHeaderLine1(const std::string& record, const ReturnMoment& returnMoment);

// Birthplace, birth date and time with seconds, and a remark for summer time taken
// off (flag "S") or an unknown birth time (flag "N").
std::string ChartHeaderLine2(const std::string& record);

// "per il " + the return's Greenwich date, the second place and the Greenwich time.
std::string ReturnLine(const std::string& record, const ReturnMoment& returnMoment);

// The birth line with the remarks the caller's window uses for flags "S" and "N".
std::string BirthLine(const std::string& record, std::string_view summer_remark, std::string_view unknown_remark);

// The remarks on the time flag: the one-chart window's and the printed house-band
// pair's long ones, the other pairs' and the printed one-chart page's short ones.
struct TimeRemarks {
  std::string_view summer;   // flag "S"
  std::string_view unknown;  // flag "N"
};
inline constexpr TimeRemarks kLongRemarks{" (ora corretta estiva)", " (non domificato)"};
inline constexpr TimeRemarks kShortRemarks{" (estiva)", " (non dom.)"};

// The remark on the record's time flag; empty for any flag but "S" and "N".
std::string TimeFlagRemark(const std::string& record, const TimeRemarks& remarks);

// The birth time as the headers write it: " 9.05 03" followed by a double quote.
std::string BirthTimeText(const std::string& record);

// The birthplace, trailing blanks removed.
std::string Birthplace(const std::string& record);

// The subject's name, trailing blanks removed.
std::string SubjectName(const std::string& record);


}  // namespace zephon
