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

// The Sun and the Moon move almost evenly over a day: two or three steps reach the
// tolerance; this only bounds the loop.
constexpr int kMaxRefinements = 30;
constexpr double kSecondsPerDay = 86400;
// The latest moment of a day: a return at 23:59.99 is 23 h 59 min, never 24 h.
constexpr double kLastFractionOfDay = 1 - 1e-9 / 24;

// A moment as a fraction of the day from the earlier sample, and the arc from the body
// to its target there (positive while the body is short of it).
struct ArcAt {
  double fraction;
  double arc_deg;
};

// Where the line through two moments puts the arc at 0.
double Secant(ArcAt p, ArcAt q) { return (p.fraction * q.arc_deg - q.fraction * p.arc_deg) / (q.arc_deg - p.arc_deg); }

// Where the parabola of the fraction as a function of the arc, through three moments of
// different arcs, puts the arc at 0.
double InverseQuadratic(ArcAt p, ArcAt q, ArcAt r) {
  return p.fraction * q.arc_deg * r.arc_deg / ((p.arc_deg - q.arc_deg) * (p.arc_deg - r.arc_deg)) +
         q.fraction * p.arc_deg * r.arc_deg / ((q.arc_deg - p.arc_deg) * (q.arc_deg - r.arc_deg)) +
         r.fraction * p.arc_deg * q.arc_deg / ((r.arc_deg - p.arc_deg) * (r.arc_deg - q.arc_deg));
}

// The fraction of the day between the two samples, 0 and 1, at which the body stands on
// its target; `arc_to_target` gives the arc in (-180, 180], positive at 0, negative at 1.
// The first step is the line through the samples, each later one the parabola through
// the two moments that enclose the return and the one they last replaced, or the line
// when the parabola leaves them; so no step leaves the day.
double RefineFraction(const std::function<double(double)>& arc_to_target, double arc_at_start, double arc_at_end) {
  ArcAt short_of{0, arc_at_start}, past{1, arc_at_end};
  ArcAt replaced = short_of;
  const double tolerance_deg = (arc_at_start - arc_at_end) * kReturnTolerance_s / kSecondsPerDay;
  double fraction = Secant(short_of, past);
  for (int step = 0; step < kMaxRefinements; ++step) {
    const ArcAt now{fraction, arc_to_target(fraction)};
    if (std::fabs(now.arc_deg) <= tolerance_deg) break;
    ArcAt& end = now.arc_deg > 0 ? short_of : past;
    replaced = end;
    end = now;
    const bool parabola = replaced.arc_deg != short_of.arc_deg && replaced.arc_deg != past.arc_deg;
    fraction = parabola ? InverseQuadratic(short_of, past, replaced) : Secant(short_of, past);
    if (!(fraction > short_of.fraction && fraction < past.fraction)) fraction = Secant(short_of, past);
  }
  return std::fmin(fraction, kLastFractionOfDay);
}

}  // namespace

std::optional<ReturnSample> FindReturn(double target_deg, const std::function<double(double)>& longitude_at,
                                       double fastest_daily_motion_deg, int day_limit) {
  const double target = ReduceModulo(target_deg, 360);
  const double first_day = -2;
  const double last_day = first_day + day_limit - 1;
  double k = first_day;
  double l1 = ReduceModulo(longitude_at(k), 360);
  if (l1 == target) return ReturnSample{k, 0};
  while (k < last_day) {
    // One day ahead, or past the whole days that still leave the body short of the target.
    const double step = std::fmax(1, std::ceil(AcrossZero(target - l1) / fastest_daily_motion_deg) - 1);
    k += step;
    if (k > last_day) break;
    const double l2 = ReduceModulo(longitude_at(k), 360);
    if (l2 == target) return ReturnSample{k, 0};
    if (step == 1 && Encloses(target, l1, l2)) {
      const double day = k - 1;
      const auto arc_to_target = [&](double fraction) {
        return std::remainder(target - longitude_at(day + fraction), 360);
      };
      const double to_target = AcrossZero(target - l1);
      const double fraction = RefineFraction(arc_to_target, to_target, to_target - AcrossZero(l2 - l1));
      return ReturnSample{day, 24 * fraction};
    }
    l1 = l2;
  }
  return std::nullopt;
}

}  // namespace zephon
