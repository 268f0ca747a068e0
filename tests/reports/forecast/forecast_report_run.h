// What the forecast tests share: running a forecast into "LIST", and the fixture charts
// and ephemeris of the period forecasts.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/chart_exchange_set.h"
#include "common/file_channels.h"
#include "common/system_state.h"
#include "exchange_fixture.h"
#include "platform/headless.h"
#include "common/text_library.h"
#include "reports/forecast/forecast_checks.h"
#include "reports/forecast/period_forecast.h"
#include "temp_folder.h"

namespace zephon::testing {

// Opens "LIST" (with a "listing" line first when `after_listing`, as when the chart
// listing precedes the report), runs `write` keeping every percentage it reports in
// `progress`, closes the files, checks that every scripted answer was used and returns
// what "LIST" holds.
template <class Writer>
std::string RunForecastIntoList(SystemState& state, platform::HeadlessSession& session, std::vector<int>& progress,
                                Writer write, bool after_listing = true) {
  state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
  if (after_listing) state.files.PrintLine(kReportChannel, "listing");
  write(state, [&progress](int percent) { progress.push_back(percent); });
  state.files.CloseAll();
  session->CheckAllAnswered();
  return ReadBytes("LIST");
}

// A chart of the period forecasts' fixtures: fixed bodies and houses of 30 degrees from
// an Ascendant of 0.
inline ExchangeBlock PeriodFixtureBlock(double day, double month, double year) {
  ExchangeBlock block;
  block.day = day;
  block.month = month;
  block.year = year;
  block.longitudes = {100, 130, 160, 190, 220, 250, 280, 310, 340, 5, 8, 270, 0};
  block.cusps = {300, 330, 30, 60};
  return block;
}

// An "effe.dat" from 1900 to `last_day` with every body at 20 degrees.
inline void WriteStillEphemeris(long last_day) {
  WriteEphemeris(last_day, [](long) {
    EphemerisDay day;
    day.longitude_deg.fill(20);
    return day;
  });
}

// The unit tests of the twelve/twenty-four-month and one-month forecasts: the fixture
// libraries the forecast reads, "LIST" open for its report, and its output over them.
class PeriodForecastTest : public TempFolderTest {
 protected:
  // `write_libraries` writes the forecast's fixture libraries into the test's folder.
  explicit PeriodForecastTest(std::function<void()> write_libraries)
      : write_libraries_(std::move(write_libraries)) {}
  void SetUp() override {
    TempFolderTest::SetUp();
    write_libraries_();
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
  }
  void TearDown() override {
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }
  // What the report wrote, once every scripted answer was used.
  std::string Output() {
    state.files.Close(kReportChannel);
    session->CheckAllAnswered();
    return ReadBytes("LIST");
  }

  platform::HeadlessSession session;
  SystemState state;
  ReportLibraries libraries;
  ForecastOutput out{state.files, libraries};
  GrafoChartSet set;

 private:
  std::function<void()> write_libraries_;
};

}  // namespace zephon::testing
