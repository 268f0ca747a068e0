/*
 * Supplies the wheel tests with a window to draw on, two fixed charts and the job records that go
 * with them. The charts are filled with ready numbers and nothing is computed, while the records
 * are blank text of fixed length, set field by field and kept in the job file. The second chart
 * and record start as copies of the first, so a change to the first reaches both.
 */
#include "wheel_fixture.h"

#include <cmath>
#include <vector>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "platform/files.h"

namespace zephon::testing {

WheelCanvas::WheelCanvas() : platform::Form("WheelCanvas") {
  Move(0, 0, 9720, 7650);  // a drawing area of 9600 x 7200 twips
  // 9600 / 640 and 7200 / 480 both give 15 twips to a unit, so the scale is the same across and
  // down.
  Scale(0, 0, 640, 480);
}

void LoadFixedChart(ChartState& chart) {
  // Aspect order: Sun, Moon, Mercury, Venus, Mars, Ascendant, Midheaven, Jupiter,
  // Saturn, Uranus, node, Neptune, Pluto; then the daily motions by glyph slot.
  const double points[] = {48.6,  213.4, 62.1,  20.3,  58.9, 145.47, 58.7, 315.2, 232.8, 254.9, 35.6, 272.3,
                           212.1, 0.98,  13.1,  1.2,   1.1,  0.6,    0.1,  -0.05, -0.03, -0.01, -0.02, 0};
  // The chart's arrays are filled from element 1. Elements 1 to 13 take the longitudes and 14 to
  // 24 the motions, so the 0.98 lands in element 14.
  for (int i = 0; i < 24; ++i) chart.chartPoints[i + 1] = points[i];
  const double cusps[] = {58.7, 86, 116, 145.47, 170, 201, 239, 266, 296, 326, 350, 21};
  // Cusp 1 is the Midheaven at 58.7 and cusp 4 the Ascendant at 145.47, so the houses are counted
  // from the Midheaven.
  for (int i = 0; i < 12; ++i) chart.houseCusps[i + 1] = cusps[i];
  // Degrees and minutes within the sign, written as degrees.minutes: 145.47 is 25.47 degrees into
  // its sign, and 0.47 x 60 gives 28 minutes, hence 25.28.
  chart.ascInSign = 25.28;
  chart.mcInSign = 28.42;
  chart.timeUnknown = 0;
}

void PrepareFixedChart(SystemState& state) {
  LoadFixedChart(state.chart);
  state.job.currentRecord = 1;
  state.job.dispatchIndex = 1;
}

std::string FixedChartRecord(int program_code, char time_flag) {
  namespace f = chart_record;
  // Starting from blanks leaves the second place, year and day empty, which makes this a birth
  // chart and not a return.
  std::string record(kChartRecordLength, ' ');
  SetField(record, f::kProgramCode, std::to_string(program_code));
  SetField(record, f::kName, "ROSSI MARIA");
  SetField(record, f::kBirthplace, "MILANO");
  SetField(record, f::kTimeFlag, std::string(1, time_flag));
  SetField(record, f::kDay, "9");
  SetField(record, f::kMonth, "5");
  SetField(record, f::kYear, "1985");
  SetField(record, f::kHour, "14");
  SetField(record, f::kMinutes, "5");
  SetField(record, f::kSeconds, "3");
  SetField(record, f::kZone, "-1");
  SetField(record, f::kLongitude, "-0.36");
  SetField(record, f::kLatitude, "45.28");
  return record;
}

void WriteJobFile(const std::vector<std::string>& records) {
  platform::FileChannels files;
  files.Open(kJobChannel, kJobFileName, platform::OpenMode::Random, kChartRecordLength);
  // Record numbers start at 1, so the first entry of the list becomes record 1.
  for (std::size_t i = 0; i < records.size(); ++i) files.Put(kJobChannel, static_cast<std::int64_t>(i + 1), records[i]);
  files.Close(kJobChannel);
}

std::string ReadJobRecord(int number) {
  platform::FileChannels files;
  // A record that cannot be read comes back as an empty string.
  return ReadChartRecord(files, number).value_or("");
}

// The second chart of the fixed pair: the fixed chart turned 40 degrees, its houses 15.
void LoadSecondFixedChart(ChartState& chart) {
  LoadFixedChart(chart);
  for (int point = 1; point <= 13; ++point) chart.chartPoints[point] = std::fmod(chart.chartPoints[point] + 40, 360);
  // The cusp at 350 goes to 365 and wraps to 5.
  for (int house = 1; house <= 12; ++house) chart.houseCusps[house] = std::fmod(chart.houseCusps[house] + 15, 360);
  chart.ascInSign = 10.3;
  // This follows the turn of the houses, not that of the points: 58.7 + 15 = 73.7, which is 13
  // degrees 42 minutes into its sign.
  chart.mcInSign = 13.42;
  chart.returnMoment.returnDay = 5;
  chart.returnMoment.returnMonth = 3;
  chart.returnMoment.returnYear = 2009;
  chart.returnMoment.returnHour = 14;
  chart.returnMoment.returnMinute = 7;
}

// Record 2: "BIANCHI LUCA" born in "TORINO", summer time taken off, as a solar return
// for 2009 in "ROMA".
std::string SecondFixedChartRecord(char time_flag) {
  std::string record = FixedChartRecord(10, time_flag);
  SetField(record, chart_record::kName, "BIANCHI LUCA");
  SetField(record, chart_record::kBirthplace, "TORINO");
  SetField(record, chart_record::kSecondPlace, "ROMA");
  SetField(record, chart_record::kSecondYear, "2009");
  return record;
}

}  // namespace zephon::testing
