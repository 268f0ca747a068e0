/*
 * Turns the fields of a job record, and for a return chart the moment of the return, into the
 * Italian header text of a wheel. The first line branches on the chart kind and takes in the
 * return line only for returns; the second joins place, date, time and the remark on the time
 * flag. Both are assembled from the smaller text functions here, and nothing is kept between
 * calls.
 */
#include "wheel/wheel_header.h"

#include "common/chart_record.h"
#include "common/number_text.h"
#include "common/text_case.h"

namespace zephon {

namespace {

namespace f = chart_record;

// ".07", ".30": minutes always with two digits after the point.
std::string MinutesText(double minutes) {
  // Without the added zero, 5 minutes past 9 would come out as 9.5 and read like 9.50.
  return (minutes < 10 ? ".0" : ".") + PlainNumberText(minutes);
}

}  // namespace

std::string SubjectName(const std::string& record) { return TrimTrailingBlanks(FieldText(record, f::kName)); }

std::string ReturnLine(const std::string& record, const ReturnMoment& t) {
  // A positive number text brings its own leading blank, so day 4 and month 5 read " 4 / 5 /".
  return "per il " + NumberText(t.returnDay) + " /" + NumberText(t.returnMonth) + " /" + NumberText(t.returnYear) +
         " " + " localita' " + TrimTrailingBlanks(FieldText(record, f::kSecondPlace)) + " GMT" + NumberText(t.returnHour) +
         MinutesText(t.returnMinute);
}

std::string ChartHeaderLine1(const std::string& record, const ReturnMoment& t) {
  const ChartKind kind = ChartKindOfRecord(record);
  if (kind == ChartKind::Natal) return SubjectName(record);
  // Any kind other than natal and lunar return gets the solar wording.
  return std::string(kind == ChartKind::LunarReturn ? "RL per " : "RS per ") + SubjectName(record) + " calcolata " +
         ReturnLine(record, t);
}

std::string BirthTimeText(const std::string& record) {
  const double seconds = FieldNumber(record, f::kSeconds);
  // Plain number text has no leading blank, so the separator is added here: 3 seconds give " 03",
  // 30 give " 30".
  return NumberText(FieldNumber(record, f::kHour)) + MinutesText(FieldNumber(record, f::kMinutes)) +
         (seconds < 10 ? " 0" : " ") + PlainNumberText(seconds) + "\"";
}

std::string Birthplace(const std::string& record) { return TrimTrailingBlanks(FieldText(record, f::kBirthplace)); }

std::string BirthLine(const std::string& record, std::string_view summer_remark, std::string_view unknown_remark) {
  std::string line = Birthplace(record) + ", " + NumberText(FieldNumber(record, f::kDay)) + " /" +
                     NumberText(FieldNumber(record, f::kMonth)) + " /" + NumberText(FieldNumber(record, f::kYear)) +
                     " alle ore " + BirthTimeText(record);
  return line + TimeFlagRemark(record, {summer_remark, unknown_remark});
}

std::string TimeFlagRemark(const std::string& record, const TimeRemarks& remarks) {
  const std::string flag = TimeFlagOf(record);
  if (flag == "S") return std::string(remarks.summer);
  if (flag == "N") return std::string(remarks.unknown);
  return "";
}

std::string ChartHeaderLine2(const std::string& record) {
  return BirthLine(record, kLongRemarks.summer, kLongRemarks.unknown);
}

}  // namespace zephon
