/*
 * Writes the input files the transit code reads and readies a program state for its tests. Each
 * body's longitude is a straight line in time plus a sine, so the sky is the same on every run.
 * The setup puts the job record, chart, ephemeris and preferences in place before it opens the
 * report file; a test can then write its own ephemeris or preferences over them.
 */
#include "transit_fixture.h"

#include <cmath>

#include "common/file_channels.h"
#include "common/julian_day.h"
#include "common/program_table.h"
#include "exchange_fixture.h"
#include "wheel_fixture.h"

namespace zephon::testing {
namespace {

// A body turns back while the loop outruns its speed, which needs 2 pi * loop_deg /
// loop_period_days above speed_deg_per_day: for Mercury 1.30 against 1.0. The period is a divisor,
// so bodies without a loop carry 1, not 0.
struct SyntheticMotion {
  double start_deg, speed_deg_per_day, loop_deg, loop_period_days;
};
// Index 1 Sun .. 10 Pluto.
constexpr SyntheticMotion kMotions[] = {
    {},
    {280, 0.9856, 0, 1},    {100, 13.176, 0, 1},     {250, 1.0, 24, 116},   {200, 1.2, 0, 1},
    {30, 0.524, 80, 780},   {150, 0.0831, 8, 399},   {60, 0.0335, 4, 378},  {310, 0.0117, 2.5, 370},
    {190, 0.006, 2, 367},   {95, 0.004, 2, 367},
};

}  // namespace

void WriteSyntheticEphemeris(long last_day) {
  WriteEphemeris(last_day, [](long day_number) {
    const double t = static_cast<double>(day_number - kEphemerisDayZero);
    EphemerisDay day;
    for (int body = 1; body <= kEphemerisBodies; ++body) {
      const SyntheticMotion& m = kMotions[body];
      const double longitude = m.start_deg + m.speed_deg_per_day * t + m.loop_deg * std::sin(2 * 3.14159265358979 * t / m.loop_period_days);
      double reduced = std::fmod(longitude, 360.0);
      if (reduced < 0) reduced += 360;
      // Cutting down to hundredths keeps 359.999 at 359.99, where rounding would give 360.
      day.longitude_deg[static_cast<std::size_t>(body)] = std::floor(reduced * 100) / 100;
    }
    return day;
  });
}

void WriteTransitPreferences(const TransitPreferenceRecord& operator_record) {
  WriteBytes("PREFETRA.INI", EncodeTransitPreferenceRecord(kShippedTransitPreferences) +
                                 EncodeTransitPreferenceRecord(operator_record));
}

TransitPreferenceRecord WithoutBodies(std::initializer_list<int> bodies) {
  TransitPreferenceRecord record = kShippedTransitPreferences;
  // Body orbs follow the aspect orbs, Sun first, then Mercury, as the Moon has no slot: Mars (5)
  // is at kTransitAspects + 3. Passing 2 would hit the Sun's slot.
  for (int body : bodies) record.values[static_cast<std::size_t>(kTransitAspects + (body == 1 ? 0 : body - 2))] = -1;
  return record;
}

void TransitTest::SetUp() {
  TempFolderTest::SetUp();
  WriteJobFile({FixedChartRecord(ProgramCode(MenuProgram::ProgTransiti))});
  PrepareFixedChart(state);
  WriteSyntheticEphemeris(DayNumberFromDate(1, 1, 2051));
  WriteTransitPreferences(kShippedTransitPreferences);
  OpenReportFile(state.files);
}

void TransitTest::TearDown() {
  state.files.CloseAll();
  TempFolderTest::TearDown();
}

}  // namespace zephon::testing
