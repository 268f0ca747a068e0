// The search for a solar or lunar return: whole-day samples at 0 h Greenwich from two
// days before the base date, until two samples enclose the target longitude, then one
// linear interpolation between them. Longitudes are compared in [0, 360) and the
// differences are taken across 360, so the minute found is never negative. The search
// gives up after a bounded number of samples.
#pragma once

#include <functional>
#include <optional>

namespace zephon {

struct ReturnSample {
  double dayOffset = 0;  // whole days from the base date of the day of the return
  double hour = 0;       // Greenwich, whole hours
  double minute = 0;     // whole minutes, truncated
};

// longitude_at(k): the body's longitude at 0 h Greenwich k days after the base date.
std::optional<ReturnSample> FindReturn(double target_deg, const std::function<double(double)>& longitude_at,
                                       int sample_limit);

}  // namespace zephon
