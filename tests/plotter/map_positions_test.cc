/*
 * Follows a birth from the typed boxes to the angles of the map. ReadMapBirthData turns local
 * date, time and zone into a Greenwich date and time, ComputeMapPositions combines these with the
 * orbital element lines into slot longitudes, and EvaluateMapPoint derives the Midheaven at a
 * place from that result. Hand-made orbits check the geometry with round numbers, and reference
 * moments check the shipped elements. Times ending in _hm are hours.minutes, so 23.20 is twenty
 * past eleven at night.
 */
#include "plotter/map_positions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/numeric.h"
#include "plot_fixture.h"
#include "plotter/map_birth_data.h"
#include "plotter/map_lines.h"
#include "expect_near.h"
#include "reference_positions.h"

namespace zephon {
namespace {

struct BirthCase {
  const char* what;
  std::string day, month, year, hour, minutes, zone;
  CalendarDate greenwichDate;
  double greenwichTime_hm;
};

// Fault guarded: the change of date took every year divisible by 4 as a leap year, so
// 0:20 on 1 March 1900 in Rome became 23:20 on 29 February 1900, a day that never was.
TEST(MapBirthDataTest, GreenwichTimeAndDate) {
  // Adding the zone can cross midnight either way: 23:40 plus 0:30 is 0:10 on the next day, and
  // 22:00 plus 5:00 on 31 January is 3:00 on 1 February. Minutes are rounded without a carry, so
  // 10:59.6 less one hour reads 9.60 and not 10.00. A decimal comma counts as a point: 10:15 less
  // 1:30 is 8.45.
  const BirthCase cases[] = {
      {"Rome", "5", "3", "1961", "10", "00", "-1.00", {5, 3, 1961}, 9.00},
      {"1 March 1900, not a leap year", "1", "3", "1900", "0", "20", "-1.00", {28, 2, 1900}, 23.20},
      {"1 March 1904", "1", "3", "1904", "0", "20", "-1.00", {29, 2, 1904}, 23.20},
      {"1 March 2000", "1", "3", "2000", "0", "20", "-01.00", {29, 2, 2000}, 23.20},
      {"new year", "31", "12", "1999", "23", "30", "1.00", {1, 1, 2000}, 0.30},
      {"half-hour zone", "30", "4", "1975", "23", "40", "00.30", {1, 5, 1975}, 0.10},
      {"minutes 59.6 stay 60", "5", "3", "1961", "10", "59.6", "-1.00", {5, 3, 1961}, 9.60},
      {"empty zone", "5", "3", "1961", "10", "15", "", {5, 3, 1961}, 10.15},
      {"decimal comma", "5", "3", "1961", "10", "15", "-1,30", {5, 3, 1961}, 8.45},
      {"west of Greenwich", "31", "1", "1961", "22", "00", "5.00", {1, 2, 1961}, 3.00},
  };
  for (const BirthCase& c : cases) {
    SubjectBoxes boxes;
    boxes.name = "Rossi";
    boxes.place = "  Roma  ";
    boxes.day = c.day;
    boxes.month = c.month;
    boxes.year = c.year;
    boxes.hour = c.hour;
    boxes.minutes = c.minutes;
    boxes.zone = c.zone;
    const MapBirthData birth = ReadMapBirthData(boxes);
    EXPECT_EQ(birth.greenwichDate, c.greenwichDate) << c.what;
    EXPECT_NEAR(birth.greenwichTime_hm, c.greenwichTime_hm, 1e-9) << c.what;
    EXPECT_EQ(birth.place, "Roma") << c.what;
  }
}

TEST(MapBirthDataTest, TheHeaderKeepsTheDateAndTimeAsTyped) {
  SubjectBoxes boxes;
  boxes.day = "05";
  boxes.month = "03";
  boxes.year = "1961";
  boxes.hour = "0";
  boxes.minutes = "5";
  boxes.zone = "-1.00";
  const MapBirthData birth = ReadMapBirthData(boxes);
  EXPECT_EQ(birth.headerDate, (CalendarDate{5, 3, 1961}));
  EXPECT_NEAR(birth.headerTime_hm, 0.05, 1e-12);
  // Five past midnight less one hour falls on the day before, while the header still shows 5 March
  // and 0.05.
  EXPECT_EQ(birth.greenwichDate, (CalendarDate{4, 3, 1961}));
  EXPECT_NEAR(birth.greenwichTime_hm, 23.05, 1e-9);
}

// Fault guarded: the map's own formula for the day was right only from March 1800 to
// February 2100.
TEST(MapPositionsTest, JulianDayAtMidnightFromTheDayCount) {
  const struct {
    CalendarDate date;
    double jd0;
  } cases[] = {{{1, 1, 2000}, 2451544.5},
               {{15, 2, 1900}, 2415065.5},
               {{1, 1, 1750}, 2360234.5},
               {{1, 3, 2100}, 2488128.5},
               {{28, 2, 1800}, 2378554.5}};
  // Julian days begin at noon, so midnight always ends in .5. Halves are exact in a double, which
  // is why plain equality works here.
  for (const auto& c : cases)
    EXPECT_EQ(MapJulianDayAtMidnight(c.date), c.jd0) << c.date.day << "/" << c.date.month << "/" << c.date.year;
}

TEST(MapPositionsTest, PolarHelpers) {
  EXPECT_NEAR(RectToPolar(-1, -1).angle_rad, 1.25 * kPi, 1e-9);
  EXPECT_NEAR(RectToPolar(1, -1).angle_rad, 1.75 * kPi, 1e-9);
  EXPECT_NEAR(RectToPolar(0, 2).angle_rad, kPi / 2, 1e-5);
  EXPECT_NEAR(RectToPolar(-3, 0).angle_rad, kPi, 1e-9);
  EXPECT_EQ(RectToPolar(3, 4).r, 5);
  // An angle of zero does not give a y of exactly zero but the radius times 1.75453e-9, so callers
  // can't test for zero.
  EXPECT_NEAR(PolarToRect(2, 0).y, 2 * 1.75453e-9, 1e-15);
  // The value is divided by the second argument and whole turns are dropped, but the sign stays:
  // -400 degrees becomes -40, not 320.
  EXPECT_NEAR(ReduceAngleSigned(-3600 * 400, 3600), -40, 1e-9);
  EXPECT_NEAR(ReduceAngleSigned(3600 * 725, 3600), 5, 1e-9);
}

// Element lines for nine bodies on circular, flat orbits: body k at mean anomaly m[k].
std::vector<double> CircularOrbits(const std::vector<double>& mean_anomalies_deg) {
  std::vector<double> lines;
  for (std::size_t body = 0; body < 9; ++body) {
    const double m = mean_anomalies_deg[body];
    // Sixteen values per body, in the order ComputeMapPositions reads them. The first is the mean
    // anomaly and the seventh the orbit's radius, 1 for body 0, 2 for body 1 and so on; zeros
    // elsewhere keep the orbit round, flat and unchanging with time.
    for (double value :
         {m, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0 + static_cast<double>(body), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})
      lines.push_back(value);
  }
  return lines;
}

TEST(MapPositionsTest, CircularOrbitsAndTheSunAtTheEndOfTheCircle) {
  // Body 0 is the Earth, at 100 degrees and radius 1. The third body is at 280 and radius 3, on
  // the far side of the Sun, so from the Earth both appear at 280. Slot 11 is the point opposite
  // the Sun.
  const MapPositions p = ComputeMapPositions(CircularOrbits({100, 100, 280, 0, 0, 0, 0, 0, 0}), {1, 1, 2000}, 0);
  EXPECT_NEAR(p.slotLongitudes[1], 280, 1e-9);  // e = 0: E = M, the Sun opposite the Earth
  EXPECT_NEAR(p.slotLongitudes[2], 100, 1e-9);  // Mercury beyond the Earth on one line
  EXPECT_NEAR(p.slotLongitudes[3], 280, 1e-9);
  EXPECT_NEAR(p.slotLongitudes[11], 100, 1e-9);
  // The Sun comes to 179.996 + 180 = 359.996, which rounds to 360 and is not folded back to 0.
  // Slot 11 still follows from it as 180.
  const MapPositions edge = ComputeMapPositions(CircularOrbits({179.996, 0, 0, 0, 0, 0, 0, 0, 0}), {1, 1, 2000}, 0);
  EXPECT_EQ(edge.slotLongitudes[1], 360);
  EXPECT_EQ(edge.slotLongitudes[11], 180);
  // Midnight on 1 January 2000 is 36524.5 days after Julian day 2415020, and a century has 36525.
  EXPECT_NEAR(p.t_centuries, 0.9999863107460644, 1e-15);
}

MapPositions PositionsAt(const testing::ReferenceMoment& moment) {
  // The minutes are divided by 100, not 60, because the time argument is hours.minutes.
  return ComputeMapPositions(testing::ShippedMapElementLines(), {moment.day, moment.month, moment.year},
                             moment.hour + moment.minute / 100.0);
}

// Fault guarded: before mid-December 1899 the Moon stayed negative and its lines
// matched on one side of the tolerance only.
TEST(MapPositionsTest, TheMoonOfTheEighteenHundredsIsWithinOneTurn) {
  int checked = 0;
  for (const testing::ReferenceMoment& moment : testing::LoadReferencePositions()) {
    if (moment.year < 1800 || moment.year >= 1900) continue;
    const MapPositions p = PositionsAt(moment);
    EXPECT_GE(p.slotLongitudes[10], 0) << moment.year;
    EXPECT_LT(p.slotLongitudes[10], 360) << moment.year;
    EXPECT_LE(std::fabs(testing::AngleDifferenceDeg(p.slotLongitudes[10], moment[testing::ReferencePoint::Moon])), 0.3)
        << moment.year << "/" << moment.month << "/" << moment.day;
    ++checked;
  }
  // Without this count a reference file with no moment in the range would let the test pass
  // unchecked.
  EXPECT_GT(checked, 3);
}

TEST(MapPositionsTest, TheShippedElementsAgainstTheReference) {
  using testing::ReferencePoint;
  // In slot order, starting at slot 1: the Moon comes last, in slot 10. The loop below relies on
  // this when it pairs slot body with kBodies[body - 1].
  const ReferencePoint kBodies[] = {ReferencePoint::Sun,    ReferencePoint::Mercury, ReferencePoint::Venus,
                                    ReferencePoint::Mars,   ReferencePoint::Jupiter, ReferencePoint::Saturn,
                                    ReferencePoint::Uranus, ReferencePoint::Neptune, ReferencePoint::Pluto,
                                    ReferencePoint::Moon};
  // Indexed by slot, with element 0 unused. Keeping the worst error of each body gives one failure
  // per body instead of one per moment.
  std::array<double, 11> worst{};
  int checked = 0;
  for (const testing::ReferenceMoment& moment : testing::LoadReferencePositions()) {
    if (moment.year < 1900 || moment.year > 2049) continue;
    const MapPositions p = PositionsAt(moment);
    for (int body = 1; body <= 10; ++body)
      worst[body] = std::max(worst[body],
                             std::fabs(testing::AngleDifferenceDeg(p.slotLongitudes[body], moment[kBodies[body - 1]])));
    ++checked;
  }
  EXPECT_GT(checked, 50);
  for (int body = 1; body <= 10; ++body) EXPECT_LE(worst[body], 0.3) << "body " << body;
}

// Fault guarded: the sidereal time of the map was taken from the local date, half a day
// earlier than the moment, so every line stood 0.5 degrees off, 1.5 when the local date
// was not the Greenwich one. Births an hour east of Greenwich, the Midheaven where the
// reference has it.
TEST(MapPositionsTest, TheMidheavenOfTheMapIsThatOfTheMoment) {
  int checked = 0, other_date = 0;
  for (const testing::ReferenceMoment& moment : testing::LoadReferencePositions()) {
    if (moment.year < 1900 || moment.year > 2049) continue;
    const long day_number = DayNumberFromDate(moment.day, moment.month, moment.year);
    // The births are set one hour ahead of the reference time, so 23 h becomes 0 h of the next
    // day. Going through the day number carries this over month and year ends.
    const CalendarDate local = moment.hour == 23 ? DateFromDayNumber(static_cast<double>(day_number + 1))
                                                 : CalendarDate{moment.day, moment.month, moment.year};
    SubjectBoxes boxes;
    boxes.day = std::to_string(local.day);
    boxes.month = std::to_string(local.month);
    boxes.year = std::to_string(local.year);
    boxes.hour = std::to_string((moment.hour + 1) % 24);
    boxes.minutes = std::to_string(moment.minute);
    boxes.zone = "-1.00";
    const MapBirthData birth = ReadMapBirthData(boxes);
    const MapPositions p =
        ComputeMapPositions(testing::ShippedMapElementLines(), birth.greenwichDate, birth.greenwichTime_hm);
    // The map counts longitude positive to the west and the reference to the east, hence the minus
    // sign.
    const double mc = EvaluateMapPoint(p, moment.latitude_deg, -moment.east_longitude_deg, true).midheaven_deg;
    EXPECT_LE(std::fabs(testing::AngleDifferenceDeg(mc, moment[testing::ReferencePoint::Midheaven])), 0.05)
        << moment.year << "/" << moment.month << "/" << moment.day << " " << moment.hour << ":" << moment.minute;
    ++checked;
    other_date += moment.hour == 23;
  }
  EXPECT_GT(checked, 50);
  // Proves that at least one birth had a local date different from its Greenwich date.
  EXPECT_GT(other_date, 0);
}

}  // namespace
}  // namespace zephon
