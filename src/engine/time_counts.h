// The time arithmetic of the chart engine: local clock to local mean time and
// Greenwich time, moving dates by whole days, and the two day counts from 1900
// January 0.5 (Julian day 2415020).
//
// - The first count (dayCount, T = dayCount / 36525) drives the Sun, the Moon and the
//   planets, moved on to Terrestrial Time (engine/delta_t.h). It is built from the
//   cumulative month days of "dati.sys" and always adds one second. From 1 March 1600
//   to the end of 2049 it is the Gregorian day count.
// - The second count (dayCount2, T2) is the Julian day of the date read in the
//   Gregorian calendar (proleptic before October 1582), as every date of a chart is. It
//   drives the node, Lilith, Chiron, the sidereal time and the century files.
// Both counts take the time of day of one Greenwich moment, the clock with its typed
// seconds (GreenwichTime's timeOfDay_h), so the bodies and the sidereal time stand at
// the same instant.
//
// Units: zone and longitude in hours.minutes of time, east negative; a longitude may
// carry seconds of time as its third and fourth decimals. Dates are day, month, year
// as reals holding whole numbers.
#pragma once

#include <array>

namespace zephon {

struct EngineDate {
  double day = 0, month = 0, year = 0;
};

// The date `days` later (earlier when negative); the day given may be 0 or negative.
// This is the engine's own proleptic Gregorian day formula, kept as it is because its
// dates stand in every listing and return; the dates of job records follow the civil
// calendar of common/civil_date.h, which agrees with it from 1582 on.
EngineDate ShiftDateByDays(EngineDate date, double days);

// Minutes with the seconds folded in as sixtieths of a minute.
double FoldSeconds(double minutes, double seconds);

struct PlaceLongitude {
  double lonHM = 0;   // hours + (minutes + seconds / 60) / 100, east negative
  double lonDeg = 0;  // degrees, east negative
};
PlaceLongitude ConvertLongitude(double longitude_hms);

struct DatedTime {
  EngineDate date;
  double hour = 0;     // whole hours, as the listing prints them
  double minutes = 0;  // whole minutes, as the listing prints them
  double timeOfDay_h = 0;  // hours 0 .. below 24, with the fraction: the time of the day counts
};

// Local mean time of the local clock at the longitude (printed only).
DatedTime LocalMeanTime(EngineDate local_date, double hour, double minutes, double zone_hm, double lonHM);
// Greenwich time of the local clock in the zone.
DatedTime GreenwichTime(EngineDate local_date, double hour, double minutes, double zone_hm);

// The last year the first count is the Gregorian day count: after it no chart is computed.
inline constexpr int kLastDayCountYear = 2049;

// The epoch of both day counts: 1900 January 0.5, Julian day 2415020.
inline constexpr double kDayCountEpochJulianDay = 2415020;

// Days of a common year before the first of each month, index 0 = January.
using MonthStartDays = std::array<double, 12>;

// First day count of a Greenwich date and time of day in hours, with its fraction (the
// seconds of the clock included). The month must be 1 to 12.
double FirstDayCount(EngineDate greenwich_date, double timeOfDay_h, const MonthStartDays& month_start);

struct SecondDayCount {
  double julianDay0h = 0;  // J: Julian day at 0 h of the Gregorian date
  double dayCount2 = 0;    // J - 2415020 + time of day / 24
};
// The date must be a Gregorian one (as ShiftDateByDays gives it), from the year 1 on.
SecondDayCount ComputeSecondDayCount(EngineDate greenwich_date, double timeOfDay_h);

}  // namespace zephon
