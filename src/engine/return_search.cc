#include "engine/return_search.h"

#include <cmath>

#include "common/numeric.h"

namespace zephon {
namespace {

bool Encloses(double target, double l1, double l2) {
  return (l1 < l2 && target > l1 && target < l2) || (l1 > l2 && target > l1 && target > l2) ||
         (l1 > l2 && target < l1 && target < l2);
}

double AcrossZero(double difference) { return difference < 0 ? difference + 360 : difference; }

}  // namespace

std::optional<ReturnSample> FindReturn(double target_deg, const std::function<double(double)>& longitude_at,
                                       double fastest_daily_motion_deg, int day_limit) {
  const double target = ReduceModulo(target_deg, 360);
  const double first_day = -2;
  const double last_day = first_day + day_limit - 1;
  double k = first_day;
  double l1 = ReduceModulo(longitude_at(k), 360);
  if (l1 == target) return ReturnSample{k, 0, 0};
  while (k < last_day) {
    // One day ahead, or past the whole days that still leave the body short of the target.
    const double step = std::fmax(1, std::ceil(AcrossZero(target - l1) / fastest_daily_motion_deg) - 1);
    k += step;
    if (k > last_day) break;
    const double l2 = ReduceModulo(longitude_at(k), 360);
    if (l2 == target) return ReturnSample{k, 0, 0};
    if (step == 1 && Encloses(target, l1, l2)) {
      // Below 24 hours: a return at 23:59.9 is 23 h 59 min of the earlier day.
      const double hours = std::fmin(AcrossZero(target - l1) * 24 / AcrossZero(l2 - l1), 24 - 1e-9);
      const double hour = Fix(hours);
      return ReturnSample{k - 1, hour, Fix((hours - hour) * 60)};
    }
    l1 = l2;
  }
  return std::nullopt;
}

}  // namespace zephon
