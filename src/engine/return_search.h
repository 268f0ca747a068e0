// The search for a solar or lunar return: whole-day samples at 0 h Greenwich from two
// days before the base date, until two samples enclose the target longitude; between
// them the moment is refined with the body's own longitude until it is within
// kReturnTolerance_s of the return. Longitudes are compared in [0, 360) and the
// differences are taken across 360, so the moment found is never before the earlier
// sample. The search gives up after a bounded number of days.
//
// Days on which the body cannot have reached the target yet are passed over without a
// sample: it always moves forward, by no more than its fastest daily motion. The
// samples that enclose the target are the ones a scan of every day would find.
#pragma once

#include <functional>
#include <optional>

namespace zephon {

// How close the moment found is to the return: the body is then within a fraction of a
// second of arc of its target (the Moon moves at most 0.7" a second), and the angles of
// the chart within a few.
inline constexpr double kReturnTolerance_s = 0.5;

struct ReturnSample {
  double dayOffset = 0;    // whole days from the base date of the day of the return
  double timeOfDay_h = 0;  // Greenwich hours on that day, with the fraction; below 24
};

// longitude_at(days): the body's longitude `days` after 0 h Greenwich of the base date
// (whole days for the samples, fractions of a day for the refinement); day_limit: the
// days from the first sample on that the search may look at.
std::optional<ReturnSample> FindReturn(double target_deg, const std::function<double(double)>& longitude_at,
                                       double fastest_daily_motion_deg, int day_limit);

}  // namespace zephon
