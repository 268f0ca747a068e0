#include "engine/time_counts.h"
#include "expect_near.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

using testing::ExpectNear;

constexpr MonthStartDays kMonthStart = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr double kOneSecond = 1.0 / 86400;

void ExpectDate(const std::string& what, EngineDate expected, EngineDate actual) {
  EXPECT_TRUE(expected.day == actual.day && expected.month == actual.month && expected.year == actual.year)
      << what << ": expected " << expected.day << "/" << expected.month << "/" << expected.year << ", actual "
      << actual.day << "/" << actual.month << "/" << actual.year;
}

TEST(TimeCounts, ShiftDateByDays) {
  struct Row {
    EngineDate from;
    double days;
    EngineDate expected;
  } rows[] = {
      {{0, 7, 2010}, -2, {28, 6, 2010}},  {{31, 12, 2000}, 1, {1, 1, 2001}},  {{1, 3, 2000}, -1, {29, 2, 2000}},
      {{1, 3, 1900}, -1, {28, 2, 1900}},  {{28, 2, 2024}, 1, {29, 2, 2024}},  {{15, 8, 1990}, 0, {15, 8, 1990}},
      {{0, 1, 2011}, -2, {29, 12, 2010}}, {{1, 1, 1600}, -1, {31, 12, 1599}},
  };
  for (const Row& r : rows)
    ExpectDate(std::to_string(r.from.day) + "/" + std::to_string(r.from.month) + "/" + std::to_string(r.from.year) +
                   " + " + std::to_string(r.days),
               r.expected, ShiftDateByDays(r.from, r.days));
}

TEST(TimeCounts, GreenwichTimeCarriesAcrossDays) {
  struct Row {
    const char* what;
    EngineDate local;
    double hour, minutes, zone;
    EngineDate date;
    double g_hour, g_minutes;
  } rows[] = {
      {"1990-08-15 14:05 zone -1", {15, 8, 1990}, 14, 5, -1.00, {15, 8, 1990}, 13, 5},
      {"00:30 1 March 2000 zone -1", {1, 3, 2000}, 0, 30, -1.00, {29, 2, 2000}, 23, 30},
      {"23:30 31 December 1999 zone +1", {31, 12, 1999}, 23, 30, 1.00, {1, 1, 2000}, 0, 30},
      {"zone -0.30", {10, 5, 1980}, 12, 0, -0.30, {10, 5, 1980}, 11, 30},
  };
  for (const Row& r : rows) {
    const DatedTime g = GreenwichTime(r.local, r.hour, r.minutes, r.zone);
    ExpectDate(r.what, r.date, g.date);
    EXPECT_EQ(g.hour, r.g_hour) << r.what;
    EXPECT_EQ(g.minutes, r.g_minutes) << r.what;
  }
}

TEST(TimeCounts, LocalMeanTimeTruncatesTheZoneMinutes) {
  // Zone -0.30 at longitude 0: the clock moves back 30 minutes.
  const DatedTime t = LocalMeanTime({10, 5, 1980}, 12, 0, -0.30, 0);
  EXPECT_EQ(t.hour, 11);
  EXPECT_EQ(t.minutes, 30);
  // Zone -1, longitude 49 min 56 s east: 12:00 is 11:49:56 mean time, which the whole
  // minutes (with their 0.1 nudge) show as 11.50.
  const DatedTime east = LocalMeanTime({10, 5, 1980}, 12, 0, -1.00, ConvertLongitude(-0.4956).lonHM);
  EXPECT_EQ(east.hour, 11);
  EXPECT_EQ(east.minutes, 50);
}

TEST(TimeCounts, LongitudeWithSecondsOfTime) {
  struct Row {
    double typed, lonHM, lonDeg;
  } rows[] = {{-0.5012, -0.502, -12.55}, {-0.5050, -0.50833333, -12.70833333}, {12.3, 12.3, 187.5}, {0, 0, 0}};
  for (const Row& r : rows) {
    const PlaceLongitude p = ConvertLongitude(r.typed);
    ExpectNear("lonHM of " + std::to_string(r.typed), r.lonHM, p.lonHM, 1e-7);
    ExpectNear("lonDeg of " + std::to_string(r.typed), r.lonDeg, p.lonDeg, 1e-7);
  }
}

// Fault guarded: the seconds were folded as seconds x 6 / 10000, so 09:05:30 was computed
// as 09:05:01 and the Midheaven stood 7 minutes of arc short.
TEST(TimeCounts, SecondsAreFoldedAsSixtiethsOfAMinute) {
  EXPECT_DOUBLE_EQ(FoldSeconds(5, 30), 5.5);
  EXPECT_DOUBLE_EQ(FoldSeconds(59, 59), 59 + 59.0 / 60);
  EXPECT_DOUBLE_EQ(FoldSeconds(0, 0), 0);
}

TEST(TimeCounts, DayCounts) {
  struct Row {
    const char* what;
    EngineDate date;
    double hour, minutes, expected;
  } rows[] = {
      {"1990-08-15 13:05", {15, 8, 1990}, 13, 5, 33099.0451505},
      {"1900-01-01 0h", {1, 1, 1900}, 0, 0, 0.5 + kOneSecond},
      {"2000-01-01 0h", {1, 1, 2000}, 0, 0, 36524.5 + kOneSecond},
      {"2000-03-01 0h", {1, 3, 2000}, 0, 0, 36584.5 + kOneSecond},
      {"2024-02-29 0h", {29, 2, 2024}, 0, 0, 45349.5 + kOneSecond},
      {"1650-06-15 0h", {15, 6, 1650}, 0, 0, 2323875.5 - 2415020 + kOneSecond},
  };
  for (const Row& r : rows)
    ExpectNear(r.what, r.expected, FirstDayCount(r.date, r.hour + r.minutes / 60, kMonthStart), 1e-7);
}

TEST(TimeCounts, SecondCountIsTheGregorianJulianDay) {
  struct Row {
    const char* what;
    EngineDate date;
    double julian_day;
  } rows[] = {
      {"1990-08-15", {15, 8, 1990}, 2448118.5},
      {"1650-06-15 (Gregorian)", {15, 6, 1650}, 2323875.5},
      {"1557-01-01 (proleptic Gregorian)", {1, 1, 1557}, 2289742.5},
      {"1899-12-31", {31, 12, 1899}, 2415019.5},
      {"2000-01-01", {1, 1, 2000}, 2451544.5},
      {"0999-12-31", {31, 12, 999}, 2086301.5},
      {"1000-01-01", {1, 1, 1000}, 2086302.5},
      {"1000-02-28", {28, 2, 1000}, 2086360.5},
      {"1000-03-01", {1, 3, 1000}, 2086361.5},
      {"1100-02-28", {28, 2, 1100}, 2122884.5},
      {"1500-02-28", {28, 2, 1500}, 2268981.5},
      {"1500-03-01", {1, 3, 1500}, 2268982.5},
  };
  for (const Row& r : rows) ExpectNear(r.what, r.julian_day, ComputeSecondDayCount(r.date, 0).julianDay0h, 1e-9);
  ExpectNear("dayCount2 1990-08-15 13:05", 33099.0451389,
             ComputeSecondDayCount({15, 8, 1990}, 13 + 5.0 / 60).dayCount2, 1e-7);
}

// Fault guarded: from 12/13 January to 28 February of 1000, 1100, 1300, 1400 and 1500
// the second count lay a day behind the Gregorian calendar (the Julian leap day was
// taken out on the wrong date), and before 12 January 1000 it read the date in the
// Julian calendar, five days ahead. Walked day by day with the engine's own Gregorian
// dates, the count goes up by one every day from 31 December 999 to the end of 2049.
TEST(TimeCounts, SecondCountGoesUpByOneEveryGregorianDay) {
  EngineDate date{31, 12, 999};
  double previous = ComputeSecondDayCount(date, 0).julianDay0h;
  ASSERT_EQ(previous, 2086301.5);
  for (int days = 1;; ++days) {
    date = ShiftDateByDays({31, 12, 999}, days);
    if (date.year > kLastDayCountYear) break;
    const double j = ComputeSecondDayCount(date, 0).julianDay0h;
    ASSERT_EQ(j, previous + 1) << date.day << "/" << date.month << "/" << date.year;
    previous = j;
  }
  EXPECT_EQ(previous, 2469806.5) << "31 December 2049";
}

}  // namespace
}  // namespace zephon
