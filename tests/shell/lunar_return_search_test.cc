#include "shell/lunar_return_search.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "common/ephemeris_day.h"
#include "platform/files.h"
#include "synthetic_ephemeris.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::WriteMoonEphemeris;

class LunarReturnSearchTest : public testing::TempFolderTest {
 protected:
  platform::FileChannels files;
  EphemerisReader ephemeris{files};
};

// A Moon of 13.2 degrees a day that stands at 100 degrees on 10 March 2009.
double SteadyMoon(long day) {
  return std::fmod(100.0 + 13.2 * (day - DayNumberFromDate(10, 3, 2009)) + 360.0 * 1000, 360.0);
}

TEST_F(LunarReturnSearchTest, FindsTheReturnsBackToTheMonthBefore) {
  WriteMoonEphemeris(DayNumberFromDate(31, 12, 2009), SteadyMoon);
  LunarHitTable table;
  const LunarSearchOutcome outcome = SearchLunarReturnDays(ephemeris, 3, 2009, 100.0, table);
  ASSERT_TRUE(outcome.complete) << outcome.message;
  // 360 / 13.2 = 27.27 days between returns: 3 May lies past the walk's start (24 April).
  ASSERT_EQ(table.count, 3);
  EXPECT_EQ(table.hits[1], (CalendarDate{6, 4, 2009}));
  EXPECT_EQ(table.hits[2], (CalendarDate{10, 3, 2009}));
  EXPECT_EQ(table.hits[3], (CalendarDate{11, 2, 2009}));
}

TEST_F(LunarReturnSearchTest, TwoDaysWithinTheOrbGiveOneHitOnTheLaterDay) {
  WriteMoonEphemeris(DayNumberFromDate(31, 12, 2009), SteadyMoon);
  LunarHitTable table;
  // 106.5: the Moon of 10 March (100) and 11 March (113.2) both lie within 8 degrees.
  SearchLunarReturnDays(ephemeris, 3, 2009, 106.5, table);
  EXPECT_EQ(table.hits[2], (CalendarDate{11, 3, 2009}));
  EXPECT_NE(table.hits[3], (CalendarDate{10, 3, 2009}));
}

TEST_F(LunarReturnSearchTest, JanuaryLooksBackToDecemberOfTheYearBefore) {
  WriteMoonEphemeris(DayNumberFromDate(31, 12, 2009), SteadyMoon);
  LunarHitTable table;
  const LunarSearchOutcome outcome = SearchLunarReturnDays(ephemeris, 1, 2009, 100.0, table);
  ASSERT_TRUE(outcome.complete);
  EXPECT_EQ(table.hits[table.count].month, 12);
  EXPECT_EQ(table.hits[table.count].year, 2008);
}

// The message names the first day of the span the file lacks (the walk, going
// backwards, would meet the last one first).
TEST_F(LunarReturnSearchTest, DaysOutsideTheFileAreToldNotGuessed) {
  struct Case {
    CalendarDate last_in_file;
    int month, year;
    const char* message;
  };
  const Case cases[] = {
      {{15, 4, 2009}, 3, 2009, "Effemeridi non disponibili per il giorno 16/4/2009"},
      {{31, 12, 2009}, 12, 2009, "Effemeridi non disponibili per il giorno 1/1/2010"},
      {{31, 12, 2009}, 1, 1900, "Effemeridi non disponibili per il giorno 2/12/1899"},
  };
  for (const Case& c : cases) {
    WriteMoonEphemeris(DayNumberFromDate(c.last_in_file.day, c.last_in_file.month, c.last_in_file.year), SteadyMoon);
    LunarHitTable table;
    table.hits[1] = {5, 5, 2005};
    const LunarSearchOutcome outcome = SearchLunarReturnDays(ephemeris, c.month, c.year, 100.0, table);
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(table.hits[1], (CalendarDate{5, 5, 2005})) << "an earlier search's day stays";
  }
}

TEST_F(LunarReturnSearchTest, FewerThanThreeReturnsAreTold) {
  // A Moon that never moves from 0 degrees: no day lies near 180.
  WriteMoonEphemeris(DayNumberFromDate(31, 12, 2009), [](long) { return 0.0; });
  LunarHitTable table;
  const LunarSearchOutcome outcome = SearchLunarReturnDays(ephemeris, 3, 2009, 180.0, table);
  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(table.count, 0);
  EXPECT_EQ(outcome.message, "Non trovo tre rivoluzioni lunari per il periodo richiesto");
}

TEST_F(LunarReturnSearchTest, ReferenceMoonInterpolatesAcrossZero) {
  // 355 degrees at noon of 1 March 2009, 8 degrees at noon of 2 March.
  const long first = DayNumberFromDate(1, 3, 2009);
  WriteMoonEphemeris(first + 1, [first](long day) { return day == first ? 355.0 : (day > first ? 8.0 : 0.0); });
  struct Case {
    CalendarDate date;
    double hours, minutes, expected;
  };
  const Case cases[] = {
      {{1, 3, 2009}, 12, 0, 355.0},
      {{1, 3, 2009}, 18, 0, 358.25},
      {{1, 3, 2009}, 22, 0, 0.4166667},
      {{2, 3, 2009}, 6, 0, 4.75},  // before noon: between the previous day's record and this one
  };
  for (const Case& c : cases) {
    const std::optional<double> moon = ReferenceMoonLongitude(ephemeris, c.date, c.hours, c.minutes);
    ASSERT_TRUE(moon.has_value());
    EXPECT_NEAR(*moon, c.expected, 1e-6) << c.date.day << " " << c.hours;
  }
  EXPECT_FALSE(ReferenceMoonLongitude(ephemeris, {2, 3, 2009}, 13, 0).has_value());
}

}  // namespace
}  // namespace zephon
