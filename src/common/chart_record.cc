/*
 * Reads and writes the fixed columns of a job record and judges the values found there.
 * FieldNumber and the kind and flag readers build on FieldText, so the column table is the one
 * place that fixes the layout. SetField keeps a record at its full length, on which finding
 * records by number depends.
 */
#include "common/chart_record.h"

#include <cmath>

#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {

std::string_view FieldText(std::string_view record, ChartRecordField field) {
  return FixedColumns(record, static_cast<std::size_t>(field.firstColumn), static_cast<std::size_t>(field.width));
}

double FieldNumber(std::string_view record, ChartRecordField field) { return ReadNumber(FieldText(record, field)); }

void SetField(std::string& record, ChartRecordField field, std::string_view value) {
  if (record.size() < static_cast<std::size_t>(kChartRecordLength)) record.resize(kChartRecordLength, ' ');
  std::string padded(value.substr(0, static_cast<std::size_t>(field.width)));
  padded.resize(static_cast<std::size_t>(field.width), ' ');
  // Exactly the field's width is replaced, so the columns after it do not shift.
  record.replace(static_cast<std::size_t>(field.firstColumn - 1), padded.size(), padded);
}

bool FitsField(double value, ChartRecordField field) {
  // For a width of 3, 999 passes and 1000 does not.
  return std::isfinite(value) && std::fabs(value) < std::pow(10.0, field.width);
}

bool IsWithinItsRange(TimeOrPlaceValue what, double value) {
  switch (what) {
    case TimeOrPlaceValue::Hour: return value >= 0 && value <= 23;
    case TimeOrPlaceValue::Minutes:
    case TimeOrPlaceValue::Seconds: return value >= 0 && value <= 59;
    case TimeOrPlaceValue::Zone: return std::fabs(ConvertDegMinToDegrees(value)) <= 14;
    // Converted first because the decimals are minutes: 12.30 means 12.5 hours and is refused.
    case TimeOrPlaceValue::Longitude: return std::fabs(ConvertDegMinToDegrees(value)) <= 12;
    case TimeOrPlaceValue::Latitude: return std::fabs(ConvertDegMinToDegrees(value)) <= 90;
  }
  return false;
}

ChartKind ChartKindOfRecord(std::string_view record) {
  // The day is tested first, since a lunar return may carry a second year too and would otherwise
  // pass as solar.
  if (FieldNumber(record, chart_record::kSecondDay) != 0) return ChartKind::LunarReturn;
  if (FieldNumber(record, chart_record::kSecondYear) != 0) return ChartKind::SolarReturn;
  return ChartKind::Natal;
}

std::string TimeFlagOf(std::string_view record) {
  return UpperCase1252(TrimBlanks(FieldText(record, chart_record::kTimeFlag)));
}

std::optional<std::string> ReadChartRecord(platform::FileChannels& files, int number) {
  files.Close(kJobChannel);
  return platform::ReadFileRecord(kJobFileName, kChartRecordLength, number);
}

}  // namespace zephon
