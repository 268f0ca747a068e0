/*
 * Builds the second chart, the solar return record and the printer choice for the printed-wheel
 * tests, and prints a named layout from them. Both charts share one state: a pair prints its left
 * chart, then the second chart is loaded over it for the right one, so that order must stay.
 */
#include "print_fixture.h"

#include <cmath>

#include "common/chart_record.h"
#include "common/printer_choice.h"
#include "platform/files.h"
#include "wheel/print/printed_wheels.h"
#include "wheel_fixture.h"

namespace zephon::testing {

void LoadSecondChart(ChartState& chart) {
  LoadFixedChart(chart);
  for (int point = 1; point <= 13; ++point) chart.chartPoints[point] = std::fmod(chart.chartPoints[point] + 40, 360);
  // The remainder keeps cusps below 360: cusp 10 goes from 326 to 366 and so to 6.
  for (int cusp = 1; cusp <= 12; ++cusp) chart.houseCusps[cusp] = std::fmod(chart.houseCusps[cusp] + 40, 360);
  // Slots from 14 on hold the daily motions, and a negative one marks the body retrograde.
  chart.chartPoints[13 + 2] = -0.5;
  chart.chartPoints[13 + 4] = -0.2;
  chart.returnMoment = {};
  chart.returnMoment.returnDay = 4;
  chart.returnMoment.returnMonth = 12;
  chart.returnMoment.returnYear = 1999;
  chart.returnMoment.returnHour = 21;
  chart.returnMoment.returnMinute = 7;
}

std::string SolarReturnRecord(int program_code) {
  namespace f = chart_record;
  std::string record = FixedChartRecord(program_code, 'S');
  SetField(record, f::kName, "BIANCHI LUCA");
  SetField(record, f::kBirthplace, "ROMA");
  SetField(record, f::kDay, "5");
  SetField(record, f::kMonth, "12");
  SetField(record, f::kYear, "1970");
  SetField(record, f::kHour, "8");
  SetField(record, f::kMinutes, "30");
  SetField(record, f::kSeconds, "45");
  SetField(record, f::kSecondPlace, "TORINO");
  SetField(record, f::kSecondYear, "1999");
  return record;
}

void WriteChartPrinterChoice(const std::string& name) {
  platform::FileChannels files;
  WritePrinterChoice(files, kChartPrinterRecord, name);
}

void PrintLayout(SystemState& state, const std::string& layout) {
  LoadFixedChart(state.chart);
  state.job.currentRecord = state.job.dispatchIndex = 1;
  if (layout == "plain") PrintPlainWheel(state);
  if (layout == "house_band") PrintHouseBandWheel(state);
  // The one-chart layouts are finished here; an unknown name also returns, with nothing printed.
  if (layout != "pair_plain" && layout != "pair_house_band") return;
  const bool plain = layout == "pair_plain";
  plain ? PrintDoublePlainWheel(state, 1) : PrintDoubleHouseBandWheel(state, 1, {});
  LoadSecondChart(state.chart);
  // The right chart reads its header from job record 2, so the record number moves on together
  // with the chart.
  state.job.currentRecord = 2;
  plain ? PrintDoublePlainWheel(state, 2) : PrintDoubleHouseBandWheel(state, 2, {});
}

}  // namespace zephon::testing
