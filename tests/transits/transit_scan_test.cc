#include "transits/transit_scan.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/julian_day.h"
#include "exchange_fixture.h"
#include "platform/files.h"

namespace zephon {
namespace {

using testing::TempFolderTest;
using testing::WriteEphemeris;

constexpr int kMars = 5;

// The days of a scan in which body `body` stands at the given longitudes, day index 0
// (the day before the period) first.
TransitDays DaysOf(int body, const std::vector<double>& longitudes) {
  TransitDays days;
  for (double longitude : longitudes) {
    EphemerisDay day;
    day.longitude_deg[static_cast<std::size_t>(body)] = longitude;
    days.days.push_back(day);
  }
  return days;
}

TransitRow Row(int body, AspectFamily family) {
  TransitRow row;
  row.transitPlanet = body;
  row.aspectFamily = family;
  return row;
}

EffectiveOrbs Orbs(double all) {
  EffectiveOrbs orbs;
  orbs.fill(all);
  return orbs;
}

std::vector<int> TickDays(const std::vector<TransitTick>& ticks) {
  std::vector<int> days;
  for (const TransitTick& tick : ticks) days.push_back(tick.dayIndex);
  return days;
}

TEST(ScanTransitRow, SeparationCutsTheTransitToWholeDegreesBoundsIncluded) {
  struct Case {
    double natal, transit, orb;
    bool ticks;
  };
  const Case cases[] = {
      {10.50, 13.99, 3, true},   // Fix(13.99) = 13: 2.50 apart, although 3.49 exactly
      {10.50, 14.00, 3, false},  // 3.50
      {10.00, 13.00, 3, true},   // the bound itself
      {10.00, 7.00, 3, true},
      {10.00, 6.99, 3, false},   // Fix gives 6: 4 apart
      {350.00, 5.20, 15, true},  // 345 folded to 15
      {350.00, 5.20, 14.99, false},
      {10.00, 10.00, 0, false},  // an orb of 0 never ticks
      {10.00, 10.00, -1, false},
  };
  for (const Case& c : cases) {
    const auto ticks = ScanTransitRow(Row(kMars, AspectFamily::Conjunction), Orbs(c.orb), c.natal,
                                      DaysOf(kMars, {c.transit, c.transit, c.transit}));
    EXPECT_EQ(!ticks.empty(), c.ticks) << c.natal << " " << c.transit << " " << c.orb;
  }
}

TEST(ScanTransitRow, EachFamilyTestsItsOwnAspectsInOrder) {
  EffectiveOrbs orbs = Orbs(-1);
  orbs[2] = -1;  // semisextile off
  orbs[4] = 5;   // sextile
  orbs[6] = 8;   // trine
  orbs[9] = 2;   // opposition
  orbs[8] = 1;   // quincunx
  struct Case {
    AspectFamily family;
    double transit;  // natal at 0
    bool ticks;
  };
  using F = AspectFamily;
  const Case cases[] = {
      {F::Soft, 55, true},  {F::Soft, 65, true},  {F::Soft, 112, true}, {F::Soft, 128, true},
      {F::Soft, 54, false}, {F::Soft, 129, false}, {F::Soft, 30, false}, {F::Hard, 180, true},
      {F::Hard, 178, true}, {F::Hard, 177, false}, {F::Hard, 151, true}, {F::Hard, 90, false},
      {F::Conjunction, 0, false},
  };
  for (const Case& c : cases) {
    const auto ticks = ScanTransitRow(Row(kMars, c.family), orbs, 0, DaysOf(kMars, {c.transit, c.transit}));
    EXPECT_EQ(!ticks.empty(), c.ticks) << static_cast<int>(c.family) << " " << c.transit;
  }
  // Natal 100, transit 280: 180 apart, an opposition; with the opposition off and the
  // quincunx orb below 30, nothing.
  orbs[9] = -1;
  EXPECT_TRUE(ScanTransitRow(Row(kMars, F::Hard), orbs, 100, DaysOf(kMars, {280, 280})).empty());
}

TEST(ScanTransitRow, TwoAspectsOfAFamilyOnOneDayTickTwice) {
  EffectiveOrbs orbs = Orbs(15);
  const auto ticks = ScanTransitRow(Row(kMars, AspectFamily::Soft), orbs, 0, DaysOf(kMars, {45, 45}));
  EXPECT_EQ(TickDays(ticks), (std::vector<int>{1, 1}));
}

TEST(ScanTransitRow, ATickShowsTheMotionOfTheDayBeforeItsOwn) {
  // Day index 0 .. 6: forward, forward, back, back, standing, forward.
  const std::vector<double> longitudes = {100.0, 100.5, 101.0, 100.8, 100.6, 100.6, 100.9};
  const auto ticks = ScanTransitRow(Row(kMars, AspectFamily::Conjunction), Orbs(3), 100, DaysOf(kMars, longitudes));
  std::vector<bool> retrograde;
  for (const TransitTick& tick : ticks) retrograde.push_back(tick.retrograde);
  EXPECT_EQ(TickDays(ticks), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(retrograde, (std::vector<bool>{false, false, false, true, true, true}))
      << "the first backward step (day 3) colours day 4; standing still on day 5 keeps the colour for day 6";
  const auto sun = ScanTransitRow(Row(1, AspectFamily::Conjunction), Orbs(3), 100, DaysOf(1, longitudes));
  for (const TransitTick& tick : sun) EXPECT_FALSE(tick.retrograde) << "the Sun is always direct";
}

// Guards the fault of a direct body passing from 359.9 to 0.1 degrees being coloured
// retrograde for a day.
TEST(ScanTransitRow, PassingZeroAriesKeepsTheBodyDirect) {
  const std::vector<double> longitudes = {359.2, 359.7, 0.2, 0.7, 1.2};
  const auto ticks = ScanTransitRow(Row(kMars, AspectFamily::Conjunction), Orbs(3), 0, DaysOf(kMars, longitudes));
  ASSERT_EQ(ticks.size(), 4u);
  for (const TransitTick& tick : ticks) EXPECT_FALSE(tick.retrograde) << tick.dayIndex;
  const std::vector<double> backwards = {1.2, 0.7, 0.2, 359.7, 359.2, 358.7};
  const auto back = ScanTransitRow(Row(kMars, AspectFamily::Conjunction), Orbs(3), 0, DaysOf(kMars, backwards));
  ASSERT_EQ(back.size(), 5u);
  EXPECT_FALSE(back[0].retrograde);
  for (std::size_t i = 1; i < back.size(); ++i) EXPECT_TRUE(back[i].retrograde) << back[i].dayIndex;
}

TEST(ScanTransitRow, TheDayBeforeNeverTicksTheDayAfterCan) {
  const std::vector<double> longitudes = {10, 20, 20, 10};  // indexes 0 .. 3: a period of two days
  const auto ticks = ScanTransitRow(Row(kMars, AspectFamily::Conjunction), Orbs(1), 10, DaysOf(kMars, longitudes));
  EXPECT_EQ(TickDays(ticks), (std::vector<int>{3}));
}

class TransitDaysTest : public TempFolderTest {
 protected:
  platform::FileChannels files;
};

// Mars moves a degree a day from 0 on 1 January 1900.
EphemerisDay MarsADegreeADay(long day_number) {
  EphemerisDay day;
  day.longitude_deg[kMars] = static_cast<double>((day_number - kEphemerisDayZero - 1) % 360);
  return day;
}

// Guards the fault of the scan reading record 0 of "effe.dat" (bytes that are not
// there) for the day before 1 January 1900, and of a short file giving ticks read
// from nothing.
TEST_F(TransitDaysTest, NothingBefore1900IsReadAndAShortFileIsTold) {
  const long first = DayNumberFromDate(1, 1, 1900);
  WriteEphemeris(DayNumberFromDate(1, 2, 1900), MarsADegreeADay);
  const TransitDays january = ReadTransitDays(files, {first, 31});
  ASSERT_TRUE(january.ok()) << january.missingDayMessage;
  ASSERT_EQ(january.days.size(), 33u) << "the first day stands in for the day before it";
  EXPECT_EQ(january.days[0][EphemerisBody::Mars], 0);
  EXPECT_EQ(january.days[1][EphemerisBody::Mars], 0);
  EXPECT_EQ(january.days[32][EphemerisBody::Mars], 31) << "1 February";
  const auto ticks = ScanTransitRow(Row(kMars, AspectFamily::Conjunction), Orbs(1), 0, january);
  EXPECT_EQ(TickDays(ticks), (std::vector<int>{1, 2}));
  EXPECT_FALSE(ticks[1].retrograde);

  const TransitDays february = ReadTransitDays(files, {DayNumberFromDate(1, 2, 1900), 28});
  EXPECT_FALSE(february.ok());
  EXPECT_EQ(february.missingDayMessage, "Effemeridi non disponibili per il giorno 2/2/1900");
  EXPECT_TRUE(february.days.empty());
}

}  // namespace
}  // namespace zephon
