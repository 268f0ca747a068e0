/*
 * Converts a longitude to time at 15 degrees, or 900 minutes of arc, to the hour and writes it for
 * the record; the functions keep no state.
 */
#include "research/longitude_time.h"

#include <cmath>

#include "common/number_text.h"
#include "common/numeric.h"

namespace zephon {
namespace {

constexpr std::size_t kTimeColumns = 8;
constexpr double kCutGuard = 1e-6;

}  // namespace

double ConvertLongitudeToTime(double longitude_dm) {
  // For -12.29 this is -749 / 900 = -0.8322 hours, so t = -0.4956; 56 seconds exceed the limit,
  // and the result is -0.49998.
  const double h = (60 * Fix(longitude_dm) + 100 * FractionalPart(longitude_dm)) / 900;
  const double m = 60 * FractionalPart(h);
  const double seconds = Fix(60 * FractionalPart(m) + 0.1 * Sgn(h));
  const double t = Fix(h) + Fix(m) / 100 + seconds / 10000;
  if (std::fabs(FractionalPart(100 * t)) <= 0.3) return Fix(100 * t) / 100;
  const double t0 = Fix(100 * t) / 100;
  const double total = 60 * Fix(t0) + 100 * FractionalPart(t0) + Sgn(t0);
  const double hour_fraction = FractionalPart(total / 60);
  return Fix(total / 60) + Fix(10000 * hour_fraction + kCutGuard * Sgn(hour_fraction)) * 0.006 / 100;
}

std::string TimeColumnText(double time_hm, std::string_view prefix) {
  std::string text = std::string(prefix) + PlainNumberText(time_hm);
  // The prefix counts towards the eight columns.
  if (text.size() <= kTimeColumns) return text;
  return std::string(prefix) + PlainNumberText(std::round(time_hm * 100) / 100);
}

}  // namespace zephon
