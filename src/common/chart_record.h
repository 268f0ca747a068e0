// The job record: one chart to compute, 175 characters of Windows-1252 text in the job
// file "fileci". Records follow one another with no separator or line end; record n
// occupies characters 175 (n - 1) + 1 to 175 n.
//
// Every field is left-justified and padded with blanks to its width; a longer value is
// cut. Numeric fields hold the text as typed (decimal point, not comma) and are read
// back with the tolerant number reading. Zone and longitude are hours.minutes of time,
// east negative (a longitude may carry seconds as its third and fourth decimals);
// latitude is degrees.minutes, north positive.
//
//   columns  width  field
//     1-3      3    program code (" 5 ", " 12")
//     4-35    32    subject's name
//    36-65    30    birthplace
//      66      1    time flag: "S" summer time taken off, "N" birth time unknown
//    67-69     3    day          70-72   3  month       73-77   5  year
//    78-80     3    hour         81-83   3  minutes     84-86   3  seconds
//    87-94     8    zone         95-102  8  longitude  103-110  8  latitude
//   111-140   30    second place (of a return)
//   141-143    3    second day  144-146  3  second month  147-151  5  second year
//   152-159    8    second zone 160-167  8  second longitude  168-175  8  second latitude
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/chart_kind.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

inline constexpr int kChartRecordLength = 175;

struct ChartRecordField {
  int firstColumn;  // 1-based
  int width;
};

namespace chart_record {
inline constexpr ChartRecordField kProgramCode{1, 3};
inline constexpr ChartRecordField kName{4, 32};
inline constexpr ChartRecordField kBirthplace{36, 30};
inline constexpr ChartRecordField kTimeFlag{66, 1};
inline constexpr ChartRecordField kDay{67, 3};
inline constexpr ChartRecordField kMonth{70, 3};
inline constexpr ChartRecordField kYear{73, 5};
inline constexpr ChartRecordField kHour{78, 3};
inline constexpr ChartRecordField kMinutes{81, 3};
inline constexpr ChartRecordField kSeconds{84, 3};
inline constexpr ChartRecordField kZone{87, 8};
inline constexpr ChartRecordField kLongitude{95, 8};
inline constexpr ChartRecordField kLatitude{103, 8};
inline constexpr ChartRecordField kSecondPlace{111, 30};
inline constexpr ChartRecordField kSecondDay{141, 3};
inline constexpr ChartRecordField kSecondMonth{144, 3};
inline constexpr ChartRecordField kSecondYear{147, 5};
inline constexpr ChartRecordField kSecondZone{152, 8};
inline constexpr ChartRecordField kSecondLongitude{160, 8};
inline constexpr ChartRecordField kSecondLatitude{168, 8};
}  // namespace chart_record

// The field's characters as stored (fewer when the record is short).
std::string_view FieldText(std::string_view record, ChartRecordField field);
// The field read as a number, blanks ignored; an empty field is 0.
double FieldNumber(std::string_view record, ChartRecordField field);
// Writes `value` into the field, padded with blanks or cut to its width. The record is
// extended with blanks to 175 characters first.
void SetField(std::string& record, ChartRecordField field, std::string_view value);

// Whether a number read from a field of this width is one the field can hold written
// out plainly (below 10^width in size, finite): the exponent form "1e300" is refused.
bool FitsField(double value, ChartRecordField field);

// What a chart's time and place may hold, in the units of the record and of the input
// window's boxes: hour 0 to 23, minutes and seconds 0 to 59, a zone of at most 14 hours
// and a longitude of at most 12 hours of time (180 degrees) either way, a latitude of
// at most 90 degrees either way.
enum class TimeOrPlaceValue { Hour, Minutes, Seconds, Zone, Longitude, Latitude };
bool IsWithinItsRange(TimeOrPlaceValue what, double value);

// A lunar return when the second day is not 0, else a solar return when the second
// year is not 0, else a natal chart.
ChartKind ChartKindOfRecord(std::string_view record);

// The time flag trimmed and in capitals: "S" summer time taken off, "N" birth time
// unknown, "" for none.
std::string TimeFlagOf(std::string_view record);

// Record `number` of "fileci", read after the job channel is closed (so that what was
// written on it is in the file); nothing when the file or the record is not there.
std::optional<std::string> ReadChartRecord(platform::FileChannels& files, int number);

}  // namespace zephon
