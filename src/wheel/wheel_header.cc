#include "wheel/wheel_header.h"

#include <cctype>

#include "common/chart_record.h"
#include "common/number_text.h"

namespace zephon {

namespace {

namespace f = chart_record;

std::string TrimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// ".07", ".30": minutes always with two digits after the point.
std::string MinutesText(double minutes) {
  return (minutes < 10 ? ".0" : ".") + PlainNumberText(minutes);
}

}  // namespace

std::string TrimmedField(const std::string& record, ChartRecordField field) {
  return TrimmedRight(FieldText(record, field));
}

std::string TimeFlag(const std::string& record) {
  std::string flag;
  for (char c : FieldText(record, f::kTimeFlag))
    if (c != ' ') flag.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return flag;
}

std::string ChartHeaderLine1(const std::string& record, const ReturnMoment& t) {
  const std::string name = TrimmedRight(FieldText(record, f::kName));
  const bool lunar = FieldNumber(record, f::kSecondDay) != 0;
  const bool solar = !lunar && FieldNumber(record, f::kSecondYear) != 0;
  if (!lunar && !solar) return name;
  return std::string(lunar ? "RL per " : "RS per ") + name + " calcolata per il " + NumberText(t.returnDay) + " /" +
         NumberText(t.returnMonth) + " /" + NumberText(t.returnYear) + " " + " localita' " +
         TrimmedRight(FieldText(record, f::kSecondPlace)) + " GMT" + NumberText(t.returnHour) +
         MinutesText(t.returnMinute);
}

std::string BirthTimeText(const std::string& record) {
  const double seconds = FieldNumber(record, f::kSeconds);
  return NumberText(FieldNumber(record, f::kHour)) + MinutesText(FieldNumber(record, f::kMinutes)) +
         (seconds < 10 ? " 0" : " ") + PlainNumberText(seconds) + "\"";
}

std::string TimeFlagRemark(const std::string& record, TimeRemark remark) {
  const std::string flag = TimeFlag(record);
  if (flag == "S") return remark == TimeRemark::Long ? " (ora corretta estiva)" : " (estiva)";
  if (flag == "N") return remark == TimeRemark::Long ? " (non domificato)" : " (non dom.)";
  return "";
}

std::string ChartHeaderLine2(const std::string& record, TimeRemark remark) {
  return TrimmedRight(FieldText(record, f::kBirthplace)) + ", " + NumberText(FieldNumber(record, f::kDay)) + " /" +
         NumberText(FieldNumber(record, f::kMonth)) + " /" + NumberText(FieldNumber(record, f::kYear)) +
         " alle ore " + BirthTimeText(record) + TimeFlagRemark(record, remark);
}

}  // namespace zephon
