// The head of the chart listing: banner, precision note, orb list, the return asked
// for, the subject and the birth data as typed, local mean and Greenwich time, the
// place; for a return, the line with the Greenwich moment found.
#pragma once

#include "common/chart_state.h"
#include "common/preferences.h"
#include "engine/chart_job.h"
#include "engine/chart_output.h"
#include "engine/time_counts.h"

namespace zephon {

// monthNames 1-12 and orbLabels 1-9 from the preference orbs.
void FillMonthNamesAndOrbLabels(ChartState& chart, const Preferences& preferences);

struct ListingMoment {
  DatedTime localMean;  // hour and minutes as hours.minutes in hour + minutes / 100
  DatedTime greenwich;
  double lonHM = 0;
};

void PrintListingHeader(const OutputChannel& listing, const ChartState& chart, const Preferences& preferences,
                        const ChartJob& job, ChartMode mode, const ListingMoment& birth);

void PrintReturnLine(const OutputChannel& listing, const ReturnMoment& moment);

}  // namespace zephon
