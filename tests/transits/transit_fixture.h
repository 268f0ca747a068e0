// What the transit tests share: the fixed chart of the wheel tests with its job record
// for the transit program, a synthetic "effe.dat" whose bodies move steadily with
// backward loops, and the transit preferences.
#pragma once

#include <memory>

#include "common/system_state.h"
#include "platform/headless.h"
#include "temp_folder.h"
#include "transits/transit_preference_record.h"

namespace zephon::testing {

// Writes "effe.dat" from 1 January 1900 to `last_day` (a day number): each body
// turning at a speed of its own, Mercury to Pluto with loops that make them stand and
// move backward for a while.
void WriteSyntheticEphemeris(long last_day);

// "PREFETRA.INI" with the shipped values as record 1 and `operator_record` as record 2.
void WriteTransitPreferences(const TransitPreferenceRecord& operator_record);

// The shipped values with the given bodies' orbs (by daily-ephemeris number) set to
// -1 ("N").
TransitPreferenceRecord WithoutBodies(std::initializer_list<int> bodies);

class TransitTest : public TempFolderTest {
 protected:
  // The fixed chart computed for record 1 of program 6, the ephemeris to 1 January
  // 2051, the shipped preferences, the report file open.
  void SetUp() override;
  void TearDown() override;

  platform::HeadlessSession session;
  SystemState state;
};

}  // namespace zephon::testing
