#include "engine/time_counts.h"

#include <cmath>

#include "common/numeric.h"

namespace zephon {
namespace {

constexpr double kMinutesPerDay = 1440;

// Brings a time of day in minutes into one day; returns the whole days carried, however
// many the zone and the clock add up to (within a day of the clock this is the single
// day forward or back of the usual case).
double CarryDays(double& minutes) {
  const double carry = Int(minutes / kMinutesPerDay);
  minutes -= carry * kMinutesPerDay;
  return carry;
}

// Whole minutes of a fraction of an hour; the 0.1 absorbs the error of the division.
double WholeMinutes(double hours) { return Fix(FractionalPart(hours) * 60 + 0.1); }

}  // namespace

EngineDate ShiftDateByDays(EngineDate date, double days) {
  double month = date.month;
  double year = date.year;
  if (month > 2) {
    month += 1;
  } else {
    year -= 1;
    month += 13;
  }
  const double n = Int(365.25 * year) - Int(year / 100) + Int(year / 400) + Int(30.6001 * month) + date.day + days;
  double y = Int((n - 121.5) / 365.2425);
  double r, m;
  for (;;) {
    r = n - Int(y * 365.25) + Int(y / 100) - Int(y / 400);
    m = Int(r / 30.6001);
    if (m / 3 > 1) break;
    y -= 1;
  }
  const double d = r - Int(30.6001 * m);
  if (m >= 14) {
    m -= 12;
    y += 1;
  }
  return {d, m - 1, y};
}

double FoldSeconds(double minutes, double seconds) { return minutes + seconds / 60; }

PlaceLongitude ConvertLongitude(double longitude_hms) {
  const double scaled = std::floor(std::fabs(longitude_hms) * 10000 + 0.5);
  const double hours = std::floor(scaled / 10000);
  const double rest = scaled - hours * 10000;
  const double minutes = std::floor(rest / 100);
  const double seconds = rest - minutes * 100;
  const double sign = Sgn(longitude_hms);
  return {sign * (hours + (minutes + seconds / 60) / 100), sign * (15 * hours + (minutes + seconds / 60) / 4)};
}

DatedTime LocalMeanTime(EngineDate local_date, double hour, double minutes, double zone_hm, double lonHM) {
  const double zone_minutes = 60 * Fix(zone_hm) + Fix(100 * (zone_hm - Fix(zone_hm)));
  const double lon_minutes = 60 * Fix(lonHM) + 100 * (lonHM - Fix(lonHM));
  double m = 60 * hour + minutes + zone_minutes - lon_minutes;
  const double carry = CarryDays(m);
  DatedTime out;
  out.date = ShiftDateByDays(local_date, carry);
  out.hour = Fix(m / 60);
  out.minutes = WholeMinutes(m / 60);
  out.timeOfDay_h = m / 60;
  return out;
}

DatedTime GreenwichTime(EngineDate local_date, double hour, double minutes, double zone_hm) {
  // The zone's minutes are not truncated here, unlike in the local mean time.
  double m = 60 * hour + minutes + 60 * Fix(zone_hm) + 100 * (zone_hm - Fix(zone_hm));
  const double carry = CarryDays(m);
  DatedTime out;
  out.date = ShiftDateByDays(local_date, carry);
  out.timeOfDay_h = m / 60;
  out.hour = Fix(out.timeOfDay_h);
  out.minutes = WholeMinutes(out.timeOfDay_h);
  return out;
}

double FirstDayCount(EngineDate g, double timeOfDay_h, const MonthStartDays& month_start) {
  const double fraction = timeOfDay_h / 24 + 1.0 / 86400;
  const double century = Int(g.year / 100) * 100;
  const double y = g.year - century;
  const int month_index = static_cast<int>(g.month) - 1;
  double n = 365 * y + Int(y / 4) + month_start[month_index] + (g.day - 0.5) + fraction;
  if (y / 4 == Int(y / 4) && g.month < 3 && y != 0) n -= 1;
  if (century == 2000) n += 1;
  if (g.year == 2000 && g.month < 3) n -= 1;
  return n + Fix((century - 1900) * 365.2421991);
}

SecondDayCount ComputeSecondDayCount(EngineDate g, double timeOfDay_h) {
  // The Gregorian Julian day at 0 h, counting the years from March so that a leap day
  // ends its year (J. Meeus, Astronomical Algorithms, chapter 7).
  double y = g.year, m = g.month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const double century = Int(y / 100);
  const double j = Int(365.25 * (y + 4716)) + Int(30.6001 * (m + 1)) + g.day + 2 - century + Int(century / 4) - 1524.5;
  return {j, j - kDayCountEpochJulianDay + timeOfDay_h / 24};
}

}  // namespace zephon
