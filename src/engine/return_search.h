// The search for a solar or lunar return: whole-day samples at 0 h Greenwich from two
// days before the base date, until two samples enclose the target longitude, then one
// linear interpolation between them. Longitudes are compared in [0, 360) and the
// differences are taken across 360, so the minute found is never negative. The search
// gives up after a bounded number of days.
//
// Days on which the body cannot have reached the target yet are passed over without a
// sample: it always moves forward, by no more than its fastest daily motion. The
// samples that enclose the target are the ones a scan of every day would find.
#pragma once

#include <functional>
#include <optional>

namespace zephon {

struct ReturnSample {
  double dayOffset = 0;  // whole days from the base date of the day of the return
  double hour = 0;       // Greenwich, whole hours
  double minute = 0;     // whole minutes, truncated
};

// longitude_at(k): the body's longitude at 0 h Greenwich k days after the base date;
// day_limit: the days from the first sample on that the search may look at.
std::optional<ReturnSample> FindReturn(double target_deg, const std::function<double(double)>& longitude_at,
                                       double fastest_daily_motion_deg, int day_limit);

}  // namespace zephon
