#include "common/legal_time_window.h"

#include <array>
#include <cmath>
#include <tuple>

#include "common/civil_date.h"
#include "common/number_text.h"
#include "platform/files.h"

namespace zephon {
namespace {

constexpr double kLargestZone_h = 14;

bool IsWholeBetween(double x, double low, double high) {
  return std::isfinite(x) && x == std::trunc(x) && x >= low && x <= high;
}

// A clock reading h.mm from 0.00 to 24.00.
bool IsClockTime(double hm) {
  if (!(hm >= 0 && hm <= 24)) return false;
  const double minutes = std::round((hm - std::trunc(hm)) * 100);
  return minutes < 60 && (hm < 24 || minutes == 0);
}

bool IsPlausible(const LegalTimeWindow& w) {
  if (!IsWholeBetween(w.year, 1, 9999) || !IsWholeBetween(w.start_month, 1, 12) ||
      !IsWholeBetween(w.end_month, 1, 12) || !(std::fabs(w.zone_hm) <= kLargestZone_h))
    return false;
  const int year = static_cast<int>(w.year);
  return IsWholeBetween(w.start_day, 1, DaysInMonth(static_cast<int>(w.start_month), year)) &&
         IsWholeBetween(w.end_day, 1, DaysInMonth(static_cast<int>(w.end_month), year)) &&
         IsClockTime(w.start_time_hm) && IsClockTime(w.end_time_hm);
}

}  // namespace

bool IsInsideWindow(const LegalTimeWindow& w, double day, double month, double time_hm) {
  const auto moment = std::tie(month, day, time_hm);
  return std::tie(w.start_month, w.start_day, w.start_time_hm) <= moment &&
         moment <= std::tie(w.end_month, w.end_day, w.end_time_hm);
}

WindowRead ReadLegalTimeWindow(platform::FileChannels& files, int channel, bool with_zone, LegalTimeWindow& window) {
  std::array<double, 8> values{};
  const std::size_t count = with_zone ? 8 : 7;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::string> item = files.InputItem(channel);
    if (!item) return i == 0 ? WindowRead::EndOfFile : WindowRead::Damaged;
    values[i] = ReadNumber(*item);
  }
  window = {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
  return IsPlausible(window) ? WindowRead::Read : WindowRead::Damaged;
}

}  // namespace zephon
